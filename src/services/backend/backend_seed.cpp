/*
 * Fills a BackendStore with its starting content from the bundled backend/seed.json: tables, mail,
 * notices and coupons, in that order. Table rows have their relative dates turned into real ones,
 * and mail and notices take their texts in the player's language. A missing required key or a bad
 * date throws, and whatever was stored before it stays in the store.
 */
#include "services/backend/backend_seed.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/render/bitmap.h"

namespace services {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kDaysPrefix = "@days:";
constexpr int kNoticeImageWidth = 960, kNoticeImageHeight = 420;

// "@days:+14" is local midnight fourteen days after the first start; "@days:-1 23:59:59" adds a time of day.
Json ResolveDates(const Json& value, engine::DateTime firstLocalDay) {
  // Only objects are searched deeper; an array comes back as it is, with any date marks inside it
  // unresolved.
  if (value.is_object()) {
    Json resolved = Json::object();
    for (const auto& [name, each] : value.items()) resolved[name] = ResolveDates(each, firstLocalDay);
    return resolved;
  }
  // The type test must come first, because get<std::string> throws on other types.
  if (!value.is_string() || !value.get<std::string>().starts_with(kDaysPrefix)) return value;
  const std::string text = value.get<std::string>().substr(kDaysPrefix.size());
  size_t used = 0;
  // For "-1 23:59:59" stoi stops at the space with `used` at 2. The rest, " 23:59:59", still has
  // its leading space and completes "0001-01-01 23:59:59" below, of which only the time of day is
  // used.
  const int days = std::stoi(text, &used);
  engine::DateTime date = firstLocalDay.AddDays(days);
  if (used < text.size()) {
    const auto time = engine::DateTime::Parse("0001-01-01" + text.substr(used), "yyyy-MM-dd HH:mm:ss");
    if (!time) throw std::invalid_argument("Bad time of day in " + value.get<std::string>());
    date = date + time->TimeOfDay();
  }
  return date.ToString();
}

// A text in the player's language, else in English.
std::string InLanguage(const Json& texts, const std::string& language) {
  // A plain string serves every language. An object must hold "English" unless it has the asked
  // language, or at() throws.
  if (texts.is_string()) return texts;
  return texts.contains(language) ? texts.at(language) : texts.at("English");
}

// An entry without rewards passes an empty array to the parser.
std::vector<Reward> RewardsOf(const Json& entry) { return ParseRewards(entry.value("rewards", Json::array()).dump()); }

}  // namespace

void SeedBackend(BackendStore& store, engine::DateTime utcNow, engine::TimeSpan localOffset,
                 const std::filesystem::path& uploads, const std::string& language) {
  const Json seed = Json::parse(engine::Assets::Read("backend/seed.json"));
  // The offset is added before the time is cut off: 20:00 UTC on the 9th at +9 hours is 05:00 on
  // the 10th, so day 0 is the 10th.
  const engine::DateTime firstLocalDay = (utcNow + localOffset).Date();

  for (const Json& table : seed.at("tables")) {
    Json rows = Json::array();
    for (const Json& row : table.at("rows")) rows.push_back(ResolveDates(row, firstLocalDay));
    store.LoadTable(table.at("name"), table.value("explain", ""), rows.dump());
  }

  // Older entries first, so that lists that show the newest first show them in the order written.
  const auto& mails = seed.at("mail");
  for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
    store.SendMail({.title = InLanguage(mail->at("title"), language),
                    .content = InLanguage(mail->at("content"), language),
                    .rewards = RewardsOf(*mail),
                    .lifetime = engine::TimeSpan::FromDays(mail->value("days", 30))},
                   utcNow);
  }

  const auto& notices = seed.at("notices");
  for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice) {
    NoticeDraft draft{.title = InLanguage(notice->at("title"), language),
                      .content = InLanguage(notice->at("content"), language),
                      .linkUrl = notice->value("linkUrl", "")};
    if (notice->contains("image")) {
      const std::string source = notice->at("image");
      const auto picture = engine::Bitmap::FromSvg(engine::Assets::Read(source), kNoticeImageWidth, kNoticeImageHeight);
      if (!picture) throw engine::FatalError("Bad asset " + source);
      // Only the stem is kept, so "a/news.svg" becomes "news.png"; pictures with equal stems in
      // different folders would overwrite each other.
      draft.imageKey = std::filesystem::path(source).stem().string() + ".png";
      std::filesystem::create_directories(uploads);
      picture->SavePng(uploads / draft.imageKey);
    }
    store.AddNotice(draft, utcNow);
  }

  // Coupons keep the file's order and last 365 days unless they say otherwise, against 30 for
  // mail.
  for (const Json& coupon : seed.at("coupons")) {
    store.AddCoupon({.code = coupon.at("code"),
                     .rewards = RewardsOf(coupon),
                     .lifetime = engine::TimeSpan::FromDays(coupon.value("days", 365))},
                    utcNow);
  }
}

}  // namespace services
