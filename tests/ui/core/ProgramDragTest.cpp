// The program drag type: only this run's program drags are taken, and the
// support helper delivers them to a target as a drag would.

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <initializer_list>
#include <memory>

#include "support/DragDrop.h"
#include "ui/core/HelpOnLine.h"
#include "ui/core/ProgramDrag.h"

namespace {

// Drop target that takes a drag only when ProgramDrag::Accepts allows it, and records the text and
// count of each drop DragText can decode.
class DropTarget : public QWidget {
 public:
  QString dropped;
  int drops = 0;

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (ProgramDrag::Accepts(e->mimeData())) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    // DragText gives an empty optional for data it refuses, so a refused drop leaves dropped and
    // drops unchanged.
    if (auto t = ProgramDrag::DragText(e->mimeData())) {
      dropped = *t;
      ++drops;
      e->acceptProposedAction();
    }
  }
};

TEST(ProgramDrag, TakesOnlyThisRunsProgramDrags) {
  const QString type = QString::fromLatin1(ProgramDrag::kMimeType);
  std::unique_ptr<QMimeData> ours(ProgramDrag::MakeMimeData("Lib Panel"));
  EXPECT_EQ(ProgramDrag::DragText(ours.get()).value_or("?"), "Lib Panel");
  // The run token stays the same from call to call within one run and is at least 16 characters
  // long.
  EXPECT_EQ(ProgramDrag::RunToken(), ProgramDrag::RunToken());
  EXPECT_GE(ProgramDrag::RunToken().size(), 16);

  QMimeData plain;
  plain.setText("Lib Panel");
  QMimeData otherToken;
  // As these cases show, program-type data is laid out as token, newline, text. Data carrying
  // another token, data without a token line, empty data, plain text and a null pointer are all
  // refused.
  otherToken.setData(type, QByteArray("0123456789abcdef\nLib Panel"));
  QMimeData noToken;
  noToken.setData(type, QByteArray("Lib Panel"));
  QMimeData empty;
  empty.setData(type, QByteArray());
  for (const QMimeData* d : std::initializer_list<const QMimeData*>{&plain, &otherToken, &noToken, &empty, nullptr})
    EXPECT_FALSE(ProgramDrag::Accepts(d));
}

TEST(ProgramDrag, HelperDeliversEnterMoveAndDrop) {
  DropTarget target;
  target.resize(100, 100);
  target.setAcceptDrops(true);
  std::unique_ptr<QMimeData> ours(ProgramDrag::MakeMimeData("Bank Preset"));
  // deliverDrop reports in turn whether the enter, move and drop events were accepted.
  const auto r = zidtest::deliverDrop(&target, ours.get());
  EXPECT_TRUE(r.enterAccepted && r.moveAccepted && r.dropAccepted);
  EXPECT_EQ(target.drops, 1);
  EXPECT_EQ(target.dropped, "Bank Preset");

  QMimeData plain;
  plain.setText("Bank Preset");
  const auto refused = zidtest::deliverDrop(&target, &plain);
  // Plain text is refused at enter, so no drop lands and the count stays at 1.
  EXPECT_FALSE(refused.enterAccepted || refused.dropAccepted);
  EXPECT_EQ(target.drops, 1);
}

TEST(HelpOnLine, OpensTheHelpPageOnTheHelpHost) {
  QUrl opened;
  // The replacement opener records the URL and reports success, so no browser starts;
  // SetOpener({}) afterwards drops this lambda before its captured local goes away.
  HelpOnLine::SetOpener([&](const QUrl& u) {
    opened = u;
    return true;
  });
  EXPECT_TRUE(HelpOnLine::Open());
  HelpOnLine::SetOpener({});
  EXPECT_EQ(opened.path(), "/veza/zidedav/help");
  EXPECT_EQ(opened.scheme() + "://" + opened.host(), QString::fromLatin1(HelpOnLine::kHelpHost));
}

}  // namespace
