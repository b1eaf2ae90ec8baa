// The tuning records: game-wide numbers, the character's base stats, the event mode's tuning and the words a
// nickname may not hold.
#include "tools/tables/table_maker.h"

namespace pellido::tablegen {

void AddConfigTables(Tables& tables) {
  tables["Global"] = Json::array({
      Pair("LastOpenFloor", kLastOpenFloor),
      Pair("ResurrectionGemCost", 50),
      Pair("SpawnEnemyGroupRange", 1.5),
      Pair("DestroyEnemyDistance", 12),
      Pair("MaxSpawnEnemyCount", 150),
      Pair("PerfromanceRefreshGemCost", 10),
      Pair("MaxPlayPerfromanceRefreshCount", 3),
      Pair("MaxAdsPerfromanceRefreshCount", 3),
      Pair("DefaultPerformanceIndex", 101001),
      Pair("InvincibleLongTime", 2),  // after a shield, a saved death and a revive
      Pair("KnockbackBossMultiply", 0.3),
      Pair("DelayAbilityTimer", 0.3),  // rings finish shrinking before the next volley
      Pair("MaxAp", 30),               // a new player starts full
      Pair("PlayApCost", 5),
      Pair("ApGemPrice", 30),
      Pair("MaxPurchaseCountWithAd", 3),
      Pair("MaxPurchaseCountWithGem", 5),
      Pair("ApRewardWithAd", 10),
      Pair("ApRewardWithGem", 30),
      Pair("ApChargeTime", 300),      // five minutes a point
      Pair("LoginAlarmCount", 1440),  // a day
      Pair("FreeGemAmount", 20),
  });

  // The character at the start of a run. Rates are percentages, 100 normal; a critical hit adds CriticalPower
  // percent; MoveSpeed 1 walks five units a second; AttackDuration is a factor.
  tables["Status"] = Json::array({
      Pair("Hp", 100),
      Pair("BulletPower", 20),
      Pair("CriticalPower", 50),
      Pair("CriticalPercentage", 5),
      Pair("Defence", 0),
      Pair("Dodge", 0),
      Pair("EquipHpRate", 100),
      Pair("EquipAtkRate", 100),
      Pair("MoveSpeed", 1),
      Pair("AttackDuration", 1),
      Pair("HealItemEffectStatic", 0),
      Pair("HealItemEffectPercentage", 0),
      Pair("BossDamageRate", 100),
      Pair("BossDropEquipRate", 100),
      Pair("DamageAtkRate", 100),
      Pair("DamageHitRate", 100),
      Pair("ItemCollectRadius", 2),
      Pair("BulletSpeedRate", 100),
      Pair("BulletSizeRate", 100),
      Pair("AbilityTimerRate", 100),
  });

  // Advert delays are minutes; returned tools pay gold by kind.
  tables["Event_Surgery_Config"] = Json::array({
      Pair("ItemDailyAddCount", 5),
      Pair("ItemAdsAddCount", 3),
      Pair("ItemAdsDailyLimit", 3),
      Pair("ItemAdsDelayTimer", 10),
      Pair("MovementAdsStageLimit", 2),
      Pair("MovementAdsDelayTimer", 5),
      Pair("HintAdsDailyLimit", 3),
      Pair("HintAdsDelayTimer", 5),
      Pair("ItemReturnGold_0", 100),
      Pair("ItemReturnGold_1", 300),
      Pair("ItemReturnGold_2", 500),
  });

  // Case-sensitive substrings; each language's usual suspects.
  const char* words[] = {"admin",  "Admin",  "ADMIN",  "moderator", "Moderator", "fuck", "Fuck", "shit",   "Shit",
                         "운영자", "관리자", "개발자", "시발",      "씨발",      "병신", "運営", "管理者", "開発者",
                         "管理員", "客服",   "幹你",   "操你",      "死ね",      "クソ", "白痴", "去死"};
  Json forbid = Json::array();
  int index = 1;
  for (const char* word : words) forbid.push_back({{"Index", index++}, {"Forbid", word}});
  tables["Forbid"] = forbid;
}

}  // namespace pellido::tablegen
