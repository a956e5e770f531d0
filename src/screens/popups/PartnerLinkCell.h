#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tumble {

// One row of the list of data partners: a button that opens the partner's address.
class PartnerLinkCell : public Component {
 public:
  void Init(std::string title, std::string url);

  void Describe(Fields& fields) override;

 private:
  static constexpr float InputInterval = 0.5f;

  void OnCreate() override { Bind(); }

  void Bind();
  void OnClickLink() const;

  Ref<Button> _linkBtn;
  Ref<Text> _btnText;
  std::string _url;
};

}  // namespace tumble
