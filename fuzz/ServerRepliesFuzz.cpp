// Every reader of the game server's plain-text replies.

#include "fuzz/FuzzSupport.h"
#include "services/ServerReplies.h"

// No result is checked. The target fails only when a reader crashes or lets an exception out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const VersionReply version = VersionReply::Parse(text);
    version.For("1.0.0");
    // The input also serves as the version asked for, so the lookup meets odd keys as well as a
    // well-formed one.
    version.For(text);
    IsPlausibleGuestName(text);
    LoginReply::Parse(text);
    HeroIdReply::Parse(text);
    RosterRow::IsPortraitKey(text);
    RosterReply::Parse(text);
    HeroDownloadReply::Parse(text);
    DailyCounters::Parse(text);
    SignInReply::Parse(text);
    RedeemReply::Parse(text);
    return 0;
}
