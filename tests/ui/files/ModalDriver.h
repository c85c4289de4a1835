#pragma once
// Answers modal dialogs in offscreen tests: each step runs on the modal widget
// on top once one is shown, in order.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace filesuitest {

class ModalDriver {
 public:
  using Step = std::function<void(QWidget* modal)>;

  ModalDriver() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || steps_.empty() || modal == last_) return;
      last_ = modal;
      Step step = std::move(steps_.front());
      steps_.pop_front();
      step(modal);
      last_ = nullptr;
    });
    timer_.start();
  }
  void then(Step step) { steps_.push_back(std::move(step)); }
  bool done() const { return steps_.empty(); }

 private:
  QTimer timer_;
  std::deque<Step> steps_;
  QWidget* last_ = nullptr;
};

}  // namespace filesuitest
