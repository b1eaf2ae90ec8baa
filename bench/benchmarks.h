// Every benchmark, registered from main in the order they run: memory first, while the process holds nothing else.
#pragma once

namespace bench {

void RegisterBattleBenchmarks();
void RegisterCollisionBenchmarks();

}  // namespace bench
