#pragma once

#include <string>

/// The ways in which the user passes on their referral code, which is their handle.
namespace zelto::Invitations {

/// Opens the share sheet and reports it; `inviteType` tells analytics from where.
void ShareReferral(const std::string& inviteType);
/// Opens the SMS program for the first of a contact's numbers, which are separated by "||".
void InviteContact(const std::string& phoneNumbers);

}  // namespace zelto::Invitations
