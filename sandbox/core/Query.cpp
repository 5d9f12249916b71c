/*
 * Turns request fields into a Query and offers chainable calls that build one in code. Text from
 * an address goes through Parse, which decodes it into a map, and then FromFields, which hands
 * each field to a sort, a count, an exclusion or a filter. Keys that arrive this way are checked
 * before they enter the query, while Where, WhereIn, Above and Below take the caller's key as it
 * is. A malformed field throws a Refusal, so no half-read query comes back.
 */
#include "sandbox/core/Query.h"

#include <algorithm>

#include "sandbox/core/Refusal.h"
#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

// Counts filters, sort keys and excluded members together. A `$in` list is one term, however many
// values it has.
constexpr size_t kMostTerms = 40;

std::string CheckedKey(std::string key) {
    const bool plain =
        std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    // The added dots let one search find an empty key, a dot at either end and two dots in a row:
    // "" becomes ".." and "a." becomes ".a..", while "wexor.href" passes.
    Require(plain && ("." + key + ".").find("..") == std::string::npos, "malformed key");
    return key;
}

long long Count(const std::string& text) {
    // A negative count is refused too, so a request cannot send the -1 that stands for no limit.
    const auto count = ParseInteger(text);
    Require(count && *count >= 0, "malformed count");
    return *count;
}

void AddFilter(Query& query, const std::string& name, const std::string& value) {
    // Without a "$" the whole name is the key and the test is empty. "price$gt" splits into
    // "price" and "$gt".
    const size_t dollar = std::min(name.find('$'), name.size());
    const std::string key = CheckedKey(name.substr(0, dollar));
    const std::string test = name.substr(dollar);
    if (test.empty()) {
        query.Where(key, value);
    } else if (test == "$in") {
        query.WhereIn(key, Split(value, ','));
    } else if (test == "$gt") {
        query.Above(key, value);
    } else if (test == "$lt") {
        query.Below(key, value);
    } else {
        throw Refusal("unknown operator");
    }
}

Query& Add(Query& query, std::string key, Query::Test test, std::string value) {
    // A filter with no values matches nothing, whichever test was asked for. It also means that
    // Above and Below filters made here hold exactly one value, which the store takes with
    // front().
    if (value.empty()) return query.WhereIn(std::move(key), {});
    query.filters.push_back({std::move(key), test, {std::move(value)}});
    return query;
}

}  // namespace

Query Query::FromFields(const std::map<std::string, std::string>& fields) {
    Query query;
    for (const auto& [name, value] : fields) {
        if (name == "_sort") {
            for (const auto& word : Split(value, ',')) query.SortBy(word);
        } else if (name == "_limit") {
            query.limit = Count(value);
        } else if (name == "_skip") {
            query.skip = Count(value);
        } else if (name == "_exclude") {
            for (const auto& key : Split(value, ',')) query.excluded.push_back(CheckedKey(key));
        } else if (!name.starts_with('_') || name.starts_with("_id")) {
            // Names that begin with "_id" are filters despite the underscore, so "_id$in" works
            // like any other key.
            AddFilter(query, name, value);
        }
    }
    Require(query.filters.size() + query.orders.size() + query.excluded.size() <= kMostTerms, "too many terms");
    return query;
}

Query Query::Parse(const std::string& text) {
    std::map<std::string, std::string> fields;
    for (const auto& field : Split(text, '&')) {
        const size_t equals = field.find('=');
        // The text is split before it is decoded, so an encoded "&" or "=" stays inside its value.
        // When a name is repeated, the last value wins.
        fields[UrlDecode(field.substr(0, equals))] =
            equals == std::string::npos ? "" : UrlDecode(field.substr(equals + 1));
    }
    return FromFields(fields);
}

Query& Query::Where(std::string key, std::string value) {
    return Add(*this, std::move(key), Test::OneOf, std::move(value));
}

Query& Query::WhereIn(std::string key, std::vector<std::string> values) {
    filters.push_back({std::move(key), Test::OneOf, std::move(values)});
    return *this;
}

Query& Query::Above(std::string key, std::string value) {
    return Add(*this, std::move(key), Test::Above, std::move(value));
}

Query& Query::Below(std::string key, std::string value) {
    return Add(*this, std::move(key), Test::Below, std::move(value));
}

Query& Query::SortBy(const std::string& word) {
    const bool hasSign = word.starts_with('-') || word.starts_with('+');
    orders.push_back({CheckedKey(word.substr(hasSign ? 1 : 0)), word.starts_with('-')});
    return *this;
}

Query& Query::Limit(long long count) {
    limit = count;
    return *this;
}

}  // namespace sandbox
