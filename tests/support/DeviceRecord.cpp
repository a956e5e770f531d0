/*
 * Replaces four platform services with recorders that write each call into one shared
 * DeviceRecord.
 */
#include "support/DeviceRecord.h"

namespace tumble {
namespace {

class Recorder : public UrlOpener, public Haptics, public Log, public Process {
 public:
  explicit Recorder(DeviceRecord& record) : _record(record) {}

 private:
  bool Open(const std::string& url) override {
    _record.OpenedUrls.push_back(url);
    return true;
  }
  void Play(HapticKind kind) override { _record.PlayedHaptics.push_back(kind); }
  void Print(LogLevel, std::string_view message) override { _record.LogLines.emplace_back(message); }
  // Sets a flag and returns, so the code that asked for the crash carries on.
  void Crash() override { _record.HasCrashed = true; }

  DeviceRecord& _record;
};

}  // namespace

void DeviceRecord::Install(Platform& platform) {
  // Each service pointer owns its object, so there are four recorders. They hold no state but the
  // reference to this record.
  platform.Urls = std::make_unique<Recorder>(*this);
  platform.Haptics = std::make_unique<Recorder>(*this);
  platform.Log = std::make_unique<Recorder>(*this);
  platform.Process = std::make_unique<Recorder>(*this);
}

}  // namespace tumble
