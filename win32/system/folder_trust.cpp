/*
 * Judges whether a folder can be changed only by the player and the machine's own accounts, and
 * whether an entry is owned by the player. KnownTrustees turns the accounts that matter into SIDs
 * once for each check. describe reduces the folder's access list to AccessGrant values, and
 * othersMayChangeFolder weighs those together with the owner. A volume that records no owners
 * passes both checks once the entry is found.
 */
#include "win32/system/folder_trust.h"

#include "win32/system/holders.h"
#include "win32/system/wide_text.h"

#include <aclapi.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <sddl.h>
#include <vector>

namespace vintrale::win32 {

namespace {

// What lets an account put a file in the folder, take one away or rename one over another, or
// give itself those rights.
constexpr ACCESS_MASK changesFolder = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD |
                                      DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE |
                                      GENERIC_ALL;

// OWNER RIGHTS and CREATOR OWNER are not listed here; othersMayChangeFolder gives them their
// meaning.
bool isMachinesOwn(Trustee who) {
    return who == Trustee::player || who == Trustee::system || who == Trustee::administrators ||
           who == Trustee::trustedInstaller;
}

// FAT and exFAT, the file systems of memory sticks and cards, record no owners and no lists.
bool volumeKeepsNoOwners(const std::wstring& path) {
    wchar_t volume[MAX_PATH] = {};
    DWORD flags = 0;
    // When the volume or its flags cannot be read this gives false, so the owner and list checks
    // still run.
    return GetVolumePathNameW(path.c_str(), volume, MAX_PATH) != 0 &&
           GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) != 0 &&
           (flags & FILE_PERSISTENT_ACLS) == 0;
}

std::vector<unsigned char> wellKnownSid(WELL_KNOWN_SID_TYPE type) {
    // The buffer starts at the largest size any SID can have and is cut down to the real length; a
    // failure gives an empty vector, which of() never matches.
    std::vector<unsigned char> sid(SECURITY_MAX_SID_SIZE);
    DWORD size = SECURITY_MAX_SID_SIZE;
    if (CreateWellKnownSid(type, nullptr, sid.data(), &size) == 0) {
        return {};
    }
    sid.resize(size);
    return sid;
}

std::vector<unsigned char> sidFromText(const wchar_t* text) {
    PSID sid = nullptr;
    if (ConvertStringSidToSidW(text, &sid) == 0) {
        return {};
    }
    // The SID that the conversion allocates is freed when held goes, after its bytes have been
    // copied out.
    const LocalMemory held(sid);
    const auto* bytes = static_cast<const unsigned char*>(sid);
    return {bytes, bytes + GetLengthSid(sid)};
}

std::vector<unsigned char> playerSid() {
    KernelHandle token;
    {
        HANDLE opened = nullptr;
        if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened) == 0) {
            return {};
        }
        token.reset(opened);
    }
    DWORD size = 0;
    // This first call only learns the size the token needs; a size of 0 means the query failed.
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size == 0 || GetTokenInformation(token.get(), TokenUser, user.data(), size, &size) == 0) {
        return {};
    }
    TOKEN_USER tokenUser{};
    // The header is copied out so the buffer needs no alignment; its Sid pointer still points into
    // user, which lives until the return.
    std::memcpy(&tokenUser, user.data(), sizeof tokenUser);
    const auto* sid = static_cast<const unsigned char*>(tokenUser.User.Sid);
    return {sid, sid + GetLengthSid(tokenUser.User.Sid)};
}

// The accounts a list may name without making the folder another's, read once.
class KnownTrustees {
public:
    KnownTrustees() {
        known_[0] = {Trustee::player, playerSid()};
        known_[1] = {Trustee::system, wellKnownSid(WinLocalSystemSid)};
        known_[2] = {Trustee::administrators, wellKnownSid(WinBuiltinAdministratorsSid)};
        // NT SERVICE\TrustedInstaller: a service's SID follows from its name alone.
        known_[3] = {Trustee::trustedInstaller,
                     sidFromText(L"S-1-5-80-956008885-3418522649-1831038044-1853292631-"
                                 L"2271478464")};
        known_[4] = {Trustee::ownerRights, wellKnownSid(WinCreatorOwnerRightsSid)};
        known_[5] = {Trustee::creatorOwner, wellKnownSid(WinCreatorOwnerSid)};
    }

    // Only the player's SID is required. If another account's SID is missing, its entries only
    // count as another's.
    bool complete() const { return !known_[0].second.empty(); }

    // A null or invalid SID, or one that matches none of the known accounts, gives Trustee::other.
    Trustee of(PSID sid) const {
        for (const auto& [who, known] : known_) {
            if (sid != nullptr && !known.empty() && IsValidSid(sid) != 0 &&
                EqualSid(sid, const_cast<unsigned char*>(known.data())) != 0) {
                return who;
            }
        }
        return Trustee::other;
    }

private:
    std::array<std::pair<Trustee, std::vector<unsigned char>>, 6> known_;
};

// The list as the decision weighs it. Kinds of entry other than the plain ones (object and
// callback entries) are taken as letting another do anything when they allow.
std::vector<AccessGrant> describe(const ACL& list, const KnownTrustees& known) {
    std::vector<AccessGrant> grants;
    for (DWORD index = 0; index < list.AceCount; ++index) {
        void* entry = nullptr;
        if (GetAce(const_cast<ACL*>(&list), index, &entry) == 0) {
            // An entry that cannot be read is taken as letting another account do everything.
            grants.push_back({Trustee::other, GENERIC_ALL, true, false});
            continue;
        }
        ACE_HEADER header{};
        std::memcpy(&header, entry, sizeof header);
        const bool inheritOnly = (header.AceFlags & INHERIT_ONLY_ACE) != 0;
        switch (header.AceType) {
        case ACCESS_ALLOWED_ACE_TYPE:
        case ACCESS_DENIED_ACE_TYPE: {
            ACCESS_ALLOWED_ACE plain{};
            std::memcpy(&plain, entry, sizeof plain);
            // The SID is read in place, because allowed and denied entries share this layout; one
            // copy serves both kinds of entry.
            auto* sid = static_cast<unsigned char*>(entry) + offsetof(ACCESS_ALLOWED_ACE, SidStart);
            grants.push_back({known.of(sid), plain.Mask, header.AceType == ACCESS_ALLOWED_ACE_TYPE,
                              inheritOnly});
            break;
        }
        // These kinds of entry can only deny access, so leaving them out can only make the folder
        // seem more open.
        case ACCESS_DENIED_OBJECT_ACE_TYPE:
        case ACCESS_DENIED_CALLBACK_ACE_TYPE:
        case ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE:
            break;
        default:
            // Audit, object and callback entries that allow access count as another account being
            // allowed everything, unless they are inherit-only.
            grants.push_back({Trustee::other, GENERIC_ALL, true, inheritOnly});
            break;
        }
    }
    return grants;
}

struct SecurityInfo {
    PSID owner = nullptr;
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The owner and the list are not freed on their own.
    ~SecurityInfo() { LocalFree(descriptor); } // owner and list point into it
};

} // namespace

bool othersMayChangeFolder(Trustee owner, bool hasAccessList, std::span<const AccessGrant> list) {
    // An owner that is not the machine's own, or a folder with no list at all, counts as
    // changeable by others, since no list grants access to everyone.
    if (!isMachinesOwn(owner) || !hasAccessList) {
        return true;
    }
    return std::ranges::any_of(list, [owner](const AccessGrant& grant) {
        // An OWNER RIGHTS entry counts as the owner: on a folder owned by administrators, one
        // allowing FILE_ADD_FILE counts as the administrators' and is not held against it.
        const Trustee who = grant.who == Trustee::ownerRights ? owner : grant.who;
        // An inherited creator entry names nobody on the folder itself; one that applies to it
        // names nobody at all.
        return grant.allows && !grant.inheritOnly && who != Trustee::creatorOwner &&
               !isMachinesOwn(who) && (grant.mask & changesFolder) != 0;
    });
}

bool isPlayersAloneFolder(const std::string& folder) {
    std::wstring name = wideText(folder);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // A missing entry, or a file, is not a folder the player alone may change.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return false;
    }
    if (volumeKeepsNoOwners(name)) {
        return true;
    }
    const KnownTrustees known;
    SecurityInfo info;
    if (!known.complete() ||
        GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                              OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &info.owner,
                              nullptr, &info.list, nullptr, &info.descriptor) != ERROR_SUCCESS) {
        return false;
    }
    // A null list means no access list at all, so the folder is refused; an empty list has no
    // grants and passes when the owner is the machine's own.
    const std::vector<AccessGrant> grants =
        info.list != nullptr ? describe(*info.list, known) : std::vector<AccessGrant>{};
    return !othersMayChangeFolder(known.of(info.owner), info.list != nullptr, grants);
}

bool isPlayersOwnEntry(const std::string& path) {
    const std::wstring name = wideText(path);
    // The entry itself, a link included, and a folder too.
    const KernelHandle entry(CreateFileW(
        name.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!entry) {
        return false;
    }
    if (volumeKeepsNoOwners(name)) {
        return true;
    }
    const KnownTrustees known;
    SecurityInfo info;
    // Only the owner is read: an entry owned by the administrators or by SYSTEM gives false.
    return known.complete() &&
           GetSecurityInfo(entry.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &info.owner,
                           nullptr, nullptr, nullptr, &info.descriptor) == ERROR_SUCCESS &&
           known.of(info.owner) == Trustee::player;
}

} // namespace vintrale::win32
