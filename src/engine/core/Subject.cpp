/*
 * Puts sigc++ behind Signal: an observer becomes a slot, wrapped as an Activity that is handed to
 * its owner and that a Subscription can end. Throttle stands apart and limits how often an
 * observer is called.
 */
#include "engine/core/Subject.h"

#include <sigc++/sigc++.h>

#include "engine/core/GameTime.h"

namespace tumble {
namespace {

class Connection : public Activity {
 public:
  explicit Connection(const sigc::connection& connection) : _connection(connection) {}
  void End() override { _connection.disconnect(); }
  bool IsActive() const override { return _connection.connected(); }

 private:
  sigc::connection _connection;
};

}  // namespace

struct Signal::Slots : sigc::signal<void(const void*)> {};

Subscription Signal::Connect(Owner& owner, std::function<void(const void*)> observer) {
  // Made with the first observer; until then Emit does nothing.
  if (!_slots) _slots = std::make_shared<Slots>();
  return owner.Keep(std::make_shared<Connection>(_slots->connect(std::move(observer))));
}

void Signal::EmitToSlots(const void* payload) const {
  // The copy keeps the slots alive should an observer destroy the subject.
  const auto slots = _slots;
  slots->emit(payload);
}

void Signal::DisconnectAll() {
  if (_slots) _slots->clear();
}

std::function<void()> Throttle(float seconds, std::function<void()> observer) {
  return [seconds, observer = std::move(observer), opensAt = 0.0]() mutable {
    if (!GameTime::HasReached(opensAt)) return;
    // Closed before the observer runs, so that a call from within it is dropped too. With 0.5
    // seconds, a call at 2.0 passes and the next one passes from 2.5 on.
    opensAt = GameTime::Now() + seconds;
    observer();
  };
}

}  // namespace tumble
