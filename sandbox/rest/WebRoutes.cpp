/*
 * Answers a few plain web requests: fixed acknowledgements, exchange rates and small HTML pages.
 * The rates and the page texts come from World::Content, so they are changed there.
 */
#include <fmt/format.h>

#include "sandbox/core/Text.h"
#include "sandbox/rest/Call.h"

namespace sandbox {
namespace {

// The request path is the key into "pages", so each route to Page needs an entry under exactly
// that path, or at() throws. The markup is a format string: a literal brace added to it must be
// doubled.
Reply Page(const Call& call) {
    const Json& page = call.world.Content().at("pages").at(call.request.path);
    return {.body = fmt::format("<!doctype html><title>{0}</title>"
                                "<body style='font: 18px/1.5 sans-serif; background: #14112B; color: #A9A5D1; "
                                "max-width: 32em; margin: 4em auto'>"
                                "<h1 style='color: white'>{0}</h1><p>{1}</p></body>",
                                page.at("title").get<std::string>(), page.at("text").get<std::string>()),
            .contentType = "text/html; charset=utf-8"};
}

Reply Acknowledge(const Call&) {
    return {.body = "ok", .contentType = "text/plain; charset=utf-8"};
}

Reply ExchangeRates(const Call& call) {
    Require(call.Field("base") == "USD", "rates are against USD only");
    const Json& known = call.world.Content().at("exchangeRates");
    Json rates = Json::object();
    for (const auto& code : Split(call.Field("symbols"), ',')) {
        // An unknown code is left out without an error: if only EUR is known, "EUR,XXX" gives EUR
        // alone.
        if (known.contains(code)) rates[code] = known.at(code);
    }
    return JsonReply({{"base", "USD"}, {"rates", rates}});
}

constexpr Route kRoutes[] = {
    {"GET", "/probe", Acknowledge},     {"GET", "/tr", Acknowledge},   {"GET", "/rates/latest", ExchangeRates},
    {"GET", "/com-tos", Page},          {"GET", "/com-privacy", Page}, {"GET", "/com-rules", Page},
    {"GET", "/android-redirect", Page}, {"GET", "/community", Page},   {"GET", "/social", Page},
};

}  // namespace

Routes WebRoutes() {
    return kRoutes;
}

}  // namespace sandbox
