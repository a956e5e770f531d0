/*
 * Loads the player's saved consent into the toggle, lists the data partners, and saves each change
 * of the toggle at once. The same change decides which way out is offered: the yes button or the
 * request for deletion.
 */
#include "screens/popups/GDPRConfigPopup.h"

#include "framework/LQResource.h"
#include "framework/Service.h"
#include "screens/popups/PartnerLinkCell.h"

namespace tumble {

void GDPRConfigPopup::OnCreate() {
  BasePopup::OnCreate();
  // The saved consent goes in before Bind subscribes, so the handler sees only that value or a
  // later change to it.
  _shareMyDataToggle->SetOn(Service::Player()->IsShareMyData());
  Bind();
  SetPartnerLinkList();
}

void GDPRConfigPopup::Bind() {
  _deleteAllMyDataBtn->OnClick().Subscribe(*this, Throttle(InputInterval, OnClickDeleteAllMyData));
  _shareMyDataToggle->Subscribe(*this, [this](bool isOn) { OnShareMyDataToggleValueChanged(isOn); });
}

void GDPRConfigPopup::SetPartnerLinkList() {
  const auto cell = LQResource::LoadPrefab(JoinPath(ResourcesData::PopupPath, "GDPR/PartnerLinkCell"),
                                           LQResource::LoadType::BuildIn);
  // The prefab is loaded once and copied for each partner; with no partners the list stays empty.
  for (const auto& partner : Service::GDPR()->GetGDPRPartnerLinks()) {
    cell->Instantiate(_scrollViewContent).Get<PartnerLinkCell>()->Init(partner->Title, partner->Url);
  }
}

void GDPRConfigPopup::OnClickDeleteAllMyData() { Service::GDPR()->OpenDeleteAllMyDataMailer(); }

// With sharing on, the yes button shows, the disable image is hidden and the delete button is
// dead; off reverses all three.
void GDPRConfigPopup::OnShareMyDataToggleValueChanged(bool isOn) {
  Service::Player()->SetShareMyData(isOn);
  _yesBtn->GetNode().SetActive(isOn);
  _disableImageObject->SetActive(!isOn);
  _deleteAllMyDataBtn->Interactable = !isOn;
}

void GDPRConfigPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("delete_all_my_data_btn", _deleteAllMyDataBtn);
  fields("disable_image_object", _disableImageObject);
  fields("delete_all_my_data_btn_text", _deleteAllMyDataBtnText);
  fields("share_my_data_toggle", _shareMyDataToggle);
  fields("scroll_view_content", _scrollViewContent);
}

}  // namespace tumble
