/*
 * Registers the account pages and popups with the UI manager by type; the settings screen opens
 * several of them by panel id alone, so they have to be added before it is used.
 */
#include "lobby/settings/account_screens.h"

#include "foundation/ui/ui_manager.h"
#include "lobby/inbox/ui_coupon_panel.h"
#include "lobby/inbox/ui_inbox_panel.h"
#include "lobby/inbox/ui_notice_panel.h"
#include "lobby/settings/ui_delete_account.h"
#include "lobby/settings/ui_gem_info_panel.h"
#include "lobby/settings/ui_language_panel.h"
#include "lobby/settings/ui_setting_panel.h"

namespace pellido {

void AddAccountScreens(UIManager& ui) {
  ui.AddScreen<UISettingPanel>();
  ui.AddScreen<UILanguagePanel>();
  ui.AddScreen<UIDeleteAccount>();
  ui.AddScreen<UIGemInfoPanel>();
  ui.AddScreen<UIInboxPanel>();
  ui.AddScreen<UIInboxInfoPanel>();
  ui.AddScreen<UINoticePanel>();
  ui.AddScreen<UICouponPanel>();
}

}  // namespace pellido
