#include <benchmark/benchmark.h>

#include "app/accounts/players/PlayersScreenItem.h"
#include "bench/Scrolling.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Format.h"
#include "platform/widgets/ScrollView.h"
#include "support/app/JourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

constexpr int kContacts = 600;

/// The real app, with the players screen open on a long address book.
class OpenAddressBook final : public JourneyTest {
public:
    OpenAddressBook() {
        LaunchToLobby();
        WriteAddressBook();
        Windows::OpenModal("PlayersScreen");
        WaitForWindow("PlayersScreen");
        Settle();
        Tap("btn_connect_contacts");
        Tap("contacts/btn_see_more");
    }

    ScrollView& List() const { return ui.Get<ScrollView>("PlayersScreen/allScroll"); }

private:
    void TestBody() override {}

    void Tap(const std::string& target) {
        ui.Tap("PlayersScreen/" + target);
        ui.Settle();
        Settle();
    }

    static void WriteAddressBook() {
        constexpr const char* kFirstNames[] = {"Ann", "Bob", "Chen", "Dana", "Émile", "Farah", "Gus", "Hana", "Ivo"};
        constexpr const char* kLastNames[] = {"Lee", "Moreau", "Nakamura", "Okafor", "Petrov", "Quinn", "Rossi"};
        Json book = Json::Array();
        for (int i = 0; i < kContacts; ++i) {
            book.Add(Json::Object({{"firstName", kFirstNames[i % std::size(kFirstNames)]},
                                   {"lastName", Format("{} {}", kLastNames[i % std::size(kLastNames)], i)},
                                   {"phoneNumber", Format("555 01{:04}", i)}}));
        }
        Files::WriteText(Service<Folders>().data / "contacts.json", book.Dump());
    }
};

/// A whole frame, up to the GL calls, while the list of all contacts runs from its top to its end again and again.
void ScrollFrame(benchmark::State& state) {
    OpenAddressBook app;
    bench::ScrollFrames<PlayersScreenItem>(state, app, app.List());
}

BENCHMARK(ScrollFrame)->Name("players/scroll_frame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelto
