/*
 * SignIn keeps its handler in pending_ and opens a picker, whose buttons and text field lead to
 * Choose or Cancel; these close it and answer the handler. SignInSilently needs no picker and
 * looks up signedInId_. Every answer is posted to a later frame. Accounts and the signed-in id are
 * written to disk after each choice and sign-out, and Load reads them back at construction.
 */
#include "services/identity/local_identity.h"

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "services/main_thread.h"
#include "services/secure_random.h"
#include "services/system_ui.h"

namespace services {

using Json = nlohmann::ordered_json;
using namespace engine;

namespace {

constexpr const char* kAccountsFile = "identity.json";
constexpr const char* kKeyFile = "identity.key";
constexpr float kCardWidth = 880, kRowHeight = system_ui::kButtonHeight, kGap = 24, kPadding = 56;
constexpr int kMaxNameLength = 24;

// Handler and result move into the posted action, so neither depends on the caller's variables by
// the time it runs.
void Answer(IdentityClient::Handler handler, IdentityResult result) {
  if (handler) PostToMainThread([handler = std::move(handler), result = std::move(result)] { handler(result); });
}

// Strips spaces only, not tabs: "  Ann Lee " has its first letter at 2 and its last at 8, which
// leaves 7 characters. Nothing but spaces gives an empty name.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

LocalIdentity::LocalIdentity(const std::filesystem::path& dataFolder, std::shared_ptr<const Clock> clock)
    : file_(dataFolder / kAccountsFile), clock_(std::move(clock)), tokens_(dataFolder / kKeyFile) {
  Load();
}

void LocalIdentity::Load() {
  // A missing or damaged file parses to a discarded value, and the provider starts with no
  // accounts.
  const Json saved = Json::parse(std::ifstream(file_), nullptr, false);
  if (!saved.is_object()) return;
  for (const Json& each : saved.value("accounts", Json::array()))
    if (each.is_object()) accounts_.push_back({each.value("id", ""), each.value("name", "")});
  signedInId_ = saved.value("signedIn", "");
}

void LocalIdentity::Store() const {
  Json list = Json::array();
  for (const Account& account : accounts_) list.push_back({{"id", account.id}, {"name", account.name}});
  {
    std::ofstream file(file_, std::ios::trunc);
    file << Json{{"accounts", list}, {"signedIn", signedInId_}}.dump(2);
  }
  chmod(file_.c_str(), S_IRUSR | S_IWUSR);
}

std::optional<std::string> LocalIdentity::Verify(const std::string& token, const std::string& audience) const {
  const auto claims = tokens_.Verify(token, audience, clock_->UtcNow());
  if (!claims) return std::nullopt;
  return claims->userId;
}

void LocalIdentity::Configure(IdentityConfiguration configuration) {
  configuration_ = std::move(configuration);
  hasConfiguration_ = true;
}

// Makes a fresh token on each sign-in. The audience is the client id configured at that moment, so
// Configure must come first for Verify to find the audience it expects.
IdentityResult LocalIdentity::Success(const Account& account) const {
  const IdentityClaims claims{account.id, account.name, configuration_.webClientId,
                              clock_->UtcNow().AddMinutes(IdentityTokens::kLifetimeMinutes)};
  return {IdentityResult::Status::Succeeded, {}, {account.name, tokens_.Issue(claims), account.id}};
}

void LocalIdentity::SignInSilently(Handler handler) {
  const auto account =
      std::find_if(accounts_.begin(), accounts_.end(), [this](const Account& each) { return each.id == signedInId_; });
  // The empty test matters by itself: an account saved without an id loads with an empty one,
  // which would match after a sign-out.
  if (signedInId_.empty() || account == accounts_.end())
    return Answer(std::move(handler), {IdentityResult::Status::Faulted, {{kSignInRequired, "Sign in required"}}, {}});
  Answer(std::move(handler), Success(*account));
}

void LocalIdentity::SignIn(Handler handler) {
  // A second request takes the open picker over; the first hears nothing more.
  pending_ = std::move(handler);
  if (!picker_) OpenPicker();
}

// Names match exactly, so "ann" and "Ann" are two accounts. Without an open picker nothing
// happens, so a second choice after it closed has no effect.
void LocalIdentity::Choose(const std::string& typedName) {
  const std::string name = Trimmed(typedName);
  if (name.empty() || !picker_) return;
  auto account =
      std::find_if(accounts_.begin(), accounts_.end(), [&](const Account& each) { return each.name == name; });
  if (account == accounts_.end()) {
    accounts_.push_back({RandomHex(12), name});
    // push_back may move the accounts, so the iterator is taken anew.
    account = accounts_.end() - 1;
  }
  signedInId_ = account->id;
  Store();
  const IdentityResult result = Success(*account);
  // From here on only copies are used; `typedName` may belong to the picker that is closing.
  ClosePicker();
  // Emptying pending_ as it is handed over means a later Cancel or StopSignIn cannot answer the
  // same request twice.
  Answer(std::exchange(pending_, nullptr), result);
}

// Also reached by StopSignIn, perhaps with no sign-in in progress; then there is no handler and
// nothing is posted.
void LocalIdentity::Cancel() {
  ClosePicker();
  if (pending_) Answer(std::exchange(pending_, nullptr), {IdentityResult::Status::Cancelled, {}, {}});
}

// The accounts stay and can be picked again; only silent sign-in stops working.
void LocalIdentity::SignOut() {
  signedInId_.clear();
  Store();
}

void LocalIdentity::ClosePicker() {
  if (picker_) picker_->Destroy();
  // An empty handle is what lets the next SignIn open a new picker.
  picker_ = {};
}

void LocalIdentity::OpenPicker() {
  using namespace system_ui;
  Node& overlay = OpenOverlay("IdentityPicker", [this] { Cancel(); });
  picker_ = &overlay;

  // The newest accounts are the likeliest.
  std::vector<const Account*> shown;
  // Older accounts beyond the limit are not lost: typing the name finds them in Choose.
  for (auto each = accounts_.rbegin(); each != accounts_.rend() && shown.size() < kMaxShownAccounts; ++each)
    shown.push_back(&*each);

  const float rows = static_cast<float>(shown.size()) + 2;  // the accounts, the new one, cancel
  // The 190 is the room for the title and subtitle, the same as in `top` below; both must change
  // together. With no accounts there are two rows.
  const float height = 2 * kPadding + 190 + rows * (kRowHeight + kGap);
  Node& card = AddCard(overlay, {kCardWidth, height});
  const float innerWidth = kCardWidth - 2 * kPadding;

  AddLabel(card, "Title", TextStyle{}.Sized(kTitleSize).Colored(kInk).Bold())
      .SetTerm("Service/Identity_Title")
      .node()
      .Place(Anchor::Top, {0, -kPadding}, {innerWidth, 70});
  AddLabel(card, "Subtitle", TextStyle{}.Sized(kBodySize).Colored(kMuted))
      .SetTerm("Service/Identity_Subtitle")
      .node()
      .Place(Anchor::Top, {0, -kPadding - 84}, {innerWidth, 56});

  float top = -kPadding - 190;
  for (size_t i = 0; i < shown.size(); ++i, top -= kRowHeight + kGap) {
    // A copy for the click handler, since the pointers in `shown` hold only until accounts_ next
    // grows.
    const std::string name = shown[i]->name;
    Button& button = AddButton(card, "Account" + std::to_string(i + 1), {}, Color::Hex(0xEEF3FF), kInk);
    button.node().Place(Anchor::Top, {0, top}, {innerWidth, kRowHeight});
    button.node().Find("Face/Label")->Get<Text>()->SetLiteral(name);
    button.onClick.Connect(button, [this, name] { Choose(name); });
  }

  // Shares its row with the Add button. Of the inner width of 768 the field takes 594, centred at
  // -87, and the button 150, centred at 309, which leaves the gap of 24 between them.
  Node& field =
      card.AddChild("NewAccount").Place(Anchor::Top, {-(150 + kGap) / 2, top}, {innerWidth - 150 - kGap, kRowHeight});
  field.Add<Image>(Color::Hex(0xF4F5FA), 24);
  TextField& input = field.Add<TextField>(TextStyle{}.Sized(kBodySize).Colored(kInk).Aligned(Anchor::Left));
  input.characterLimit = kMaxNameLength;
  input.placeholder().SetTerm("Service/Identity_NewAccount");
  input.onSubmit.Connect(input, [this](const std::string& text) { Choose(text); });
  // With nobody to choose from, a name is all there is to give.
  if (shown.empty()) input.Focus();
  Button& add = AddButton(card, "Add", "Service/Identity_Add", kAccent);
  add.node().Place(Anchor::Top, {(innerWidth - 150) / 2, top}, {150, kRowHeight});
  add.onClick.Connect(add, [this, &input] { Choose(input.text()); });
  top -= kRowHeight + kGap;

  Button& cancel = AddButton(card, "Cancel", "Service/Identity_Cancel", Color::Hex(0xE3E5EE), kInk);
  cancel.node().Place(Anchor::Top, {0, top}, {innerWidth, kRowHeight});
  cancel.onClick.Connect(cancel, [this] { Cancel(); });
}

}  // namespace services
