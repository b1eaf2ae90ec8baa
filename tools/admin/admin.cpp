// pellido-admin: the operator's side of the game service that a game keeps in its data folder.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/data_folder.h"
#include "app/local_clients.h"
#include "engine/time/clock.h"
#include "services/backend/backend_store.h"
#include "services/http/http_client.h"

namespace {

using services::BackendStore;

// Throws when the file cannot be opened, so a command stops before it hands anything to the store.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("Cannot read " + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

engine::DateTime Now() { return engine::SystemClock().UtcNow(); }

}  // namespace

// Runs one command per call: the options are bound to local variables, the parser fills them, and
// the chain of branches below carries out the chosen command on the store. A failure inside a
// command is thrown and ends in the one handler at the bottom.
int main(int argc, char** argv) {
  std::string dataPath;
  CLI::App admin("Runs the game service of a Pellido data folder: mail, coupons, notices, tables, versions, blocks.",
                 "pellido-admin");
  admin.add_option("--data-dir", dataPath, "The game's data folder (default: ~/.local/share/pellido)")
      ->type_name("DIR");
  // Exactly one command must be given, which is why the branches below can exclude each other.
  admin.require_subcommand(1);

  // Several commands bind the same variable, such as `title` for mails and notices. That works
  // because only one command runs. `rewards` starts as an empty JSON list, so a mail without the
  // option still parses as one with no rewards.
  std::string title, content, rewards = "[]", recipient, code, link, imageKey, name, file, explain, version;
  // Each command has its own lifetime: one variable would take the default of whichever option was added last.
  int mailDays = 0, couponDays = 0, maxUses = 0, type = 1;
  bool undo = false;

  CLI::App& mail = *admin.add_subcommand("mail", "Send a mail, with or without rewards");
  mail.add_option("--title", title)->required();
  mail.add_option("--content", content)->required();
  mail.add_option("--rewards", rewards, R"(A JSON list such as '[{"Type": "Gem", "Amount": 50}]')");
  mail.add_option("--days", mailDays, "How long it can be received")->default_val(30);
  mail.add_option("--to", recipient, "A nickname or account id; everyone when left out");

  CLI::App& coupon = *admin.add_subcommand("coupon", "Add a coupon code");
  coupon.add_option("--code", code)->required();
  coupon.add_option("--rewards", rewards)->required();
  coupon.add_option("--days", couponDays)->default_val(365);
  coupon.add_option("--max-uses", maxUses, "Over all players; 0 for no limit")->default_val(0);

  CLI::App& notice = *admin.add_subcommand("notice", "Post a notice");
  notice.add_option("--title", title)->required();
  notice.add_option("--content", content)->required();
  notice.add_option("--link", link, "An http or https address");
  std::string image;
  notice.add_option("--image-key", imageKey, "A file below the upload address");
  // The file's existence is checked while parsing, and the option cannot be combined with an image
  // key, because the key is then taken from the file's name.
  notice.add_option("--image", image, "A PNG or JPEG to put in the data folder's uploads, under its own name")
      ->check(CLI::ExistingFile)
      ->excludes("--image-key");

  CLI::App& table = *admin.add_subcommand("table", "Load a new version of a server table from a JSON list of rows");
  table.add_option("--name", name)->required();
  table.add_option("--file", file)->required()->check(CLI::ExistingFile);
  table.add_option("--explain", explain);

  CLI::App& setVersion = *admin.add_subcommand("version", "Set the latest version; type 2 forces the update");
  setVersion.add_option("version", version)->required();
  setVersion.add_option("--type", type)->default_val(1);

  std::string state;
  CLI::App& maintenance = *admin.add_subcommand("maintenance", "Close or open the service");
  // Only these two words pass, so anything other than "on" further down means "off".
  maintenance.add_option("state", state)->required()->check(CLI::IsMember({"on", "off"}));

  std::string account, deviceId;
  CLI::App& block = *admin.add_subcommand("block", "Block an account by nickname or id");
  block.add_option("account", account)->required();
  block.add_flag("--undo", undo, "Unblock it");
  CLI::App& blockDevice = *admin.add_subcommand("block-device", "Block a device by its id");
  blockDevice.add_option("device", deviceId)->required();
  blockDevice.add_flag("--undo", undo);

  CLI::App& accounts = *admin.add_subcommand("accounts", "List the accounts");

  // Leaves main at once on a bad command line or a request for help, before any folder or database
  // is touched.
  CLI11_PARSE(admin, argc, argv);

  try {
    const std::filesystem::path folder =
        dataPath.empty() ? pellido::DataFolder::DefaultPath() : std::filesystem::path(dataPath);
    // The folder must exist before the store opens its file in it.
    std::filesystem::create_directories(folder);
    BackendStore store(folder / "backend.sqlite", pellido::kMailAuthor);

    // A command converts to true when it was given on the command line.
    if (mail) {
      const std::string id = store.SendMail({.title = title,
                                             .content = content,
                                             .rewards = services::ParseRewards(rewards),
                                             .lifetime = engine::TimeSpan::FromDays(mailDays),
                                             .recipient = recipient},
                                            Now());
      fmt::print("Sent mail {}\n", id);
    } else if (coupon) {
      // False means the code is taken. The error then skips the success message and gives a
      // failing exit code.
      if (!store.AddCoupon({.code = code,
                            .rewards = services::ParseRewards(rewards),
                            .lifetime = engine::TimeSpan::FromDays(couponDays),
                            .maxUses = maxUses},
                           Now()))
        throw std::runtime_error("The code " + code + " exists already");
      fmt::print("Added coupon {}\n", code);
    } else if (notice) {
      // A notice may go without a link. The comparison is case-sensitive, so a link that starts
      // with capital letters is refused.
      if (!link.empty() && !link.starts_with("http://") && !link.starts_with("https://"))
        throw std::runtime_error("A link must be an http or https address");
      if (!image.empty()) {
        // Only the last part of the path becomes the key: pictures/may.png is stored as may.png.
        imageKey = std::filesystem::path(image).filename().string();
        // The name is tested before the copy, so a picture with an unusable name never reaches the
        // uploads folder.
        if (!services::UploadUrl("uploads/", imageKey)) throw std::runtime_error("Rename the picture: " + imageKey);
        std::filesystem::create_directories(folder / "uploads");
        // A picture of the same name is replaced, so a notice that already uses that key refers to
        // the new file from then on.
        std::filesystem::copy_file(image, folder / "uploads" / imageKey,
                                   std::filesystem::copy_options::overwrite_existing);
      } else if (!imageKey.empty() && !services::UploadUrl("uploads/", imageKey)) {
        throw std::runtime_error("An image key is a relative name of letters, digits, '-', '_' and '.'");
      }
      fmt::print("Posted notice {}\n",
                 store.AddNotice({.title = title, .content = content, .linkUrl = link, .imageKey = imageKey}, Now()));
    } else if (table) {
      // The file is read in full before the store is called, so an unreadable file leaves the
      // table as it was.
      store.LoadTable(name, explain, ReadFile(file));
      fmt::print("Loaded table {}\n", name);
    } else if (setVersion) {
      if (!std::regex_match(version, std::regex(R"(\d+\.\d+(\.\d+)?)")))
        throw std::runtime_error("A version reads major.minor or major.minor.build");
      store.SetVersion(version, type);
      fmt::print("The latest version is {} (type {})\n", version, type);
    } else if (maintenance) {
      store.SetMaintenance(state == "on");
      fmt::print("Maintenance is {}\n", state);
    } else if (block) {
      // Without --undo the flag is false and the account is blocked; with it the same call lifts
      // the block. A false result means that no account fits the nickname or id.
      if (!store.SetAccountBlocked(account, !undo)) throw std::runtime_error("No account " + account);
      fmt::print("{} {}\n", undo ? "Unblocked" : "Blocked", account);
    } else if (blockDevice) {
      store.SetDeviceBlocked(deviceId, !undo);
      fmt::print("{} device {}\n", undo ? "Unblocked" : "Blocked", deviceId);
    } else if (accounts) {
      // One line per account, with the nickname and the kind of account padded to fixed widths so
      // that the columns line up.
      for (const auto& each : store.Accounts())
        fmt::print("{}  {:<20} {:<9} device {}{}\n", each.inDate,
                   each.nickname.empty() ? "(no nickname)" : each.nickname, each.isGuest ? "guest" : "federated",
                   each.deviceId, each.isBlocked ? ", blocked" : "");
    }
  } catch (const std::exception& error) {
    // Errors go to the error stream, which keeps them out of piped output, and the exit code 1
    // lets a script notice. Steps finished before the failure are not rolled back here, such as a
    // picture already copied.
    fmt::print(stderr, "pellido-admin: {}\n", error.what());
    return 1;
  }
}
