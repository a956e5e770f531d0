#pragma once

#include <string>
#include <string_view>

#include "engine/core/Subject.h"
#include "engine/core/Systems.h"

namespace tumble {

// Carries named topics between objects that do not know each other. Delivery is synchronous.
class MessageBroker {
 public:
  static void Publish(std::string_view topic) { System<MessageBroker>()._topics.Emit(topic); }

  static Subscription Receive(Owner& owner, std::string_view topic, std::function<void()> receiver) {
    return System<MessageBroker>()._topics.Subscribe(
        owner, [wanted = std::string(topic), receiver = std::move(receiver)](std::string_view published) {
          if (published == wanted) receiver();
        });
  }

 private:
  Subject<std::string_view> _topics;
};

}  // namespace tumble
