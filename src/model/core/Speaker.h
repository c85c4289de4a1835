#pragma once
// The platform's speech synthesis as the model sees it. The UI installs the
// real one at start-up; tests install a recorder.

#include <string>

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Stops what is being spoken, if anything.
  virtual void stop() = 0;
  // Starts speaking text; returns at once while the utterance goes on.
  virtual void say(const std::string& text) = 0;
};
