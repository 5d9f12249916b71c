/*
 * Feeds one arbitrary text to the JSON parser, then to the record types and the configuration
 * updater, looking for input that crashes them. The text goes to these readers whether or not it
 * was valid JSON.
 */
#include <cstdlib>

#include "server/backend/GamesparksConfigUpdater.h"
#include "server/records/ApiDataFollowRecord.h"
#include "server/records/ApiDataPlacement.h"
#include "server/records/ApiDataTab.h"
#include "server/records/ApiDataUser.h"
#include "server/records/ApiDataWexor.h"
#include "server/records/ApiLeaderboardScore.h"
#include "support/TestRuntime.h"

using namespace zelto;
using namespace zelto::ZeltoBuilder;

namespace {

void ReadAsRecords(const std::string& reply) {
    ApiDataWexor::Create(reply);
    ApiDataTab::Create(reply);
    for (ApiDataPlacement& placement : ApiDataPlacement::Create(reply))
        placement.InitWexorHeader(ApiDataWexorHeader::Create(reply));
    // Sorting checks the comparison on whatever scores the text yields; one that is not a
    // consistent order would make the sort's behaviour undefined.
    if (auto scores = ApiLeaderboardScore::Create(reply))
        std::ranges::stable_sort(*scores, ApiLeaderboardScore::CopmareScoresDesc);
    ApiDataUser(reply).DecreaseLives(1);
    std::ignore = ApiDataFollowRecord().Init(reply);
}

void ReadAsDocuments(const std::string& reply) {
    GamesparksConfigUpdater& config = GamesparksConfigUpdater::I();
    // The updater is shared and the runtime is static, so both outlast one input. Both documents
    // are set first, so that the calls below meet this input's data.
    config.SetMissionConfigJson(reply);
    config.SetUserDataJson(reply);
    config.GetStageWithMissionAndIndex(config.GetLastMissionUnlockedNumber(), 0);
    config.GetCurrentStageInMission(1);
    config.HasSouvenir("souvenir_1");
    config.AddUserLevelProgress(10);
    config.ManualChangeUserCurrency("soft_currency_1", 5);
    config.AddPrizeToInvetory(Json::Object({{"prizeRef", "prize_1"}}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TestRuntime runtime;
    const std::string reply(data, data + size);

    // Whatever Parse makes of malformed text must be written out as JSON that TryParse accepts.
    const std::string written = Json::Parse(reply).Dump();
    if (!Json::TryParse(written)) std::abort();

    ReadAsRecords(reply);
    ReadAsDocuments(reply);
    return 0;
}
