#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

/// {"href", "text"} of a user or of a game.
Json UserReference(const Json& user);
Json GameReference(const Json& game);
/// The document that an href such as "/users/u1" names, if it is one of `collection`.
std::optional<Json> Resolve(World& world, const std::string& collection, const std::string& href);

/// The record of a user who has done nothing yet; not stored.
Json BlankUser(const std::string& id, const std::string& handle, Time created);
/// Stores a new user. An empty `handle` gives a provisional one.
Json CreateUser(World& world, const std::string& phone, std::string handle = "");
/// Whether a handle has 3 to 30 lower-case letters, digits, "_", "." or "-".
bool IsWellFormedHandle(const std::string& handle);
/// Refuses a handle that is malformed or another user's.
void CheckHandle(World& world, const std::string& handle, const std::string& userId);
/// Refuses a name for the backend's boards unless it is a well-formed handle, capitals allowed; returns it.
std::string CheckedDisplayName(const std::string& name);

std::string IssueToken(World& world, const std::string& userId);
std::optional<Json> UserOfToken(World& world, const std::string& token);

int Lives(World& world, const std::string& userId);
/// Gives lives or, when `change` is negative, takes them. Refuses when the user has too few.
void ChangeLives(World& world, const std::string& userId, int change);
/// Gives a life and records the bonus under the key `kind`.
void GrantBonusLife(World& world, const std::string& userId, const std::string& kind);
/// Gives a life to everyone who has been without one for some hours.
void RefillLives(World& world);

}  // namespace sandbox
