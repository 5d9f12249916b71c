#pragma once

#include <span>

#include "sandbox/http/Reply.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// A request on its way through a route.
struct Call {
    std::string Field(const std::string& name) const { return request.Field(name); }
    bool Has(const std::string& name) const { return request.fields.contains(name); }
    /// The body, which must be a JSON object.
    Json Body() const;

    /// The user whose token the request carries; refuses when there is none.
    Json User() const;
    /// The same, who must also be the one that `href` names.
    Json Owner(const std::string& href) const;
    bool HasServiceToken() const;

    /// The query that the fields describe; `_users_followed_by` tests the member `userKey`.
    Query ReadQuery(const std::string& userKey = "user.href") const;
    /// {"objects": [...]} of what `query` selects.
    Reply List(const std::string& collection, const Query& query) const;

    World& world;
    const Request& request;
    std::string id;  ///< What stands in the place of the route's "*".
};

Reply JsonReply(const Json& body, Status status = kOk);
/// {"error": text}.
Reply ErrorReply(const std::string& text, Status status);

struct Route {
    const char* method;
    const char* path;  ///< May hold one "*" for a piece without slashes.
    Reply (*answer)(const Call&);
};

using Routes = std::span<const Route>;

Routes CatalogueRoutes();
Routes ScoreRoutes();
Routes SignInRoutes();
Routes UserRoutes();
Routes StorageRoutes();
Routes WebRoutes();
Routes BackendRoutes();

/// Answers a request in one transaction. A `Refusal` becomes an error reply; a `DatabaseError` goes on.
Reply Dispatch(World& world, const Request& request);
/// Whether a request is worth answering as a read first: it asks to change nothing, though it may change something
/// now and then (as a lookup counts itself), and is then answered again as a write.
bool MayOnlyRead(const Request& request);

}  // namespace sandbox
