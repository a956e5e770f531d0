/*
 * Labels a button with a partner's title and opens the stored address when the button is clicked.
 */
#include "screens/popups/PartnerLinkCell.h"

#include "platform/Platform.h"

namespace tumble {

void PartnerLinkCell::Init(std::string title, std::string url) {
  _btnText->SetText(std::move(title));
  _url = std::move(url);
}

void PartnerLinkCell::Bind() {
  // The handler reads _url at the click, so it can be bound before Init fills it.
  _linkBtn->OnClick().Subscribe(*this, Throttle(InputInterval, [this] { OnClickLink(); }));
}

void PartnerLinkCell::OnClickLink() const { Platform::Current().Urls->Open(_url); }

void PartnerLinkCell::Describe(Fields& fields) {
  fields("link_btn", _linkBtn);
  fields("btn_text", _btnText);
}

}  // namespace tumble
