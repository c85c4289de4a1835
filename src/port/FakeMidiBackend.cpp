#include "port/FakeMidiBackend.h"

#include <cctype>

namespace {
const std::string* find(const std::vector<std::string>& names, const std::string& name) {
  const std::string* found = nullptr;
  for (const auto& n : names)
    if (!name.empty() && MidiBackend::SameName(n, name)) found = &n;
  return found;
}

const char* tag(MidiBackend::Input which) {
  return which == MidiBackend::InstrumentIn ? "in" : "kbd";
}
}  // namespace

bool FakeMidiBackend::openOutput(const std::string& name) {
  closeOutput();
  const std::string* n = find(destinationNames, name);
  if (n == nullptr) return false;
  openOutputName = *n;
  events.push_back("out+ " + *n);
  return true;
}

void FakeMidiBackend::closeOutput() {
  if (openOutputName.empty()) return;
  events.push_back("out- " + openOutputName);
  openOutputName.clear();
}

bool FakeMidiBackend::openInput(Input which, const std::string& name) {
  closeInput(which);
  const std::string* n = find(sourceNames, name);
  if (n == nullptr) return false;
  openInputName[which] = *n;
  events.push_back(std::string(tag(which)) + "+ " + *n);
  return true;
}

void FakeMidiBackend::closeInput(Input which) {
  if (openInputName[which].empty()) return;
  events.push_back(std::string(tag(which)) + "- " + openInputName[which]);
  openInputName[which].clear();
}

bool FakeMidiBackend::send(const std::string& bytes) {
  if (openOutputName.empty() || bytes.empty() || failSends) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  sent_.push_back(bytes);
  return true;
}

void FakeMidiBackend::setInputHandler(InputHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handler_ = std::move(handler);
}

void FakeMidiBackend::inject(Input which, const std::string& bytes) {
  if (openInputName[which].empty()) return;
  InputHandler h;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    h = handler_;
  }
  if (h) h(which, bytes);
}

std::vector<std::string> FakeMidiBackend::sent() {
  std::lock_guard<std::mutex> lock(mutex_);
  return sent_;
}

void FakeMidiBackend::clearSent() {
  std::lock_guard<std::mutex> lock(mutex_);
  sent_.clear();
}
