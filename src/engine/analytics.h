#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gm {

class Clock;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void start(const std::string& appKey) = 0;
  virtual void log(const std::string& event) = 0;
};

// One JSON line per event (time, event) in analytics.log in the data folder.
// The key is kept only to be passed to a real service; it is never written.
class FileAnalytics : public Analytics {
 public:
  FileAnalytics(std::filesystem::path file, const Clock& clock) : file_(std::move(file)), clock_(clock) {}
  void start(const std::string&) override {}
  void log(const std::string& event) override;

 private:
  std::filesystem::path file_;
  const Clock& clock_;
  bool reported_ = false;
};

class MemoryAnalytics : public Analytics {
 public:
  void start(const std::string&) override { started = true; }
  void log(const std::string& event) override { events.push_back(event); }
  bool started = false;
  std::vector<std::string> events;
};

}  // namespace gm
