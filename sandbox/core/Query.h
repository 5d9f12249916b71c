#pragma once

#include <map>
#include <string>
#include <vector>

namespace sandbox {

/// Selects documents of a collection. Keys may be dotted ("wexor.href").
struct Query {
    enum class Test { OneOf, Above, Below };

    struct Filter {
        std::string key;
        Test test;
        std::vector<std::string> values;
    };

    struct Order {
        std::string key;
        bool descending;
    };

    /// Reads `key`, `key$in`, `key$gt`, `key$lt`, `_sort`, `_limit`, `_skip` and `_exclude`; passes over the API's
    /// other fields, which all begin with "_". Refuses what is malformed.
    static Query FromFields(const std::map<std::string, std::string>& fields);
    /// The same from the text after an address's "?".
    static Query Parse(const std::string& text);

    /// The member, or one element of it if it is an array, equals `value`. An empty value matches nothing.
    Query& Where(std::string key, std::string value);
    Query& WhereIn(std::string key, std::vector<std::string> values);
    /// Whole numbers compare as numbers, anything else as text.
    Query& Above(std::string key, std::string value);
    Query& Below(std::string key, std::string value);
    /// Adds a sort key: "-key" descends, "key" and "+key" ascend. Documents that tie keep their order of creation.
    Query& SortBy(const std::string& word);
    Query& Limit(long long count);

    std::vector<Filter> filters;
    std::vector<Order> orders;
    std::vector<std::string> excluded;  ///< Members left out of the results.
    long long limit = -1;               ///< Negative: all.
    long long skip = 0;
};

}  // namespace sandbox
