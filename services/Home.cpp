/*
 * Uploads the account when the scene opens, without waiting for the reply, and the account with
 * its hero on request.
 */
#include "services/Home.h"

#include "platform/core/ComponentRegistry.h"
#include "services/GameServer.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Home);

void Home::Awake() {
    Instance = this;
    GameServer::SaveAccount();
}

void Home::SaveUser() {
    StartRoutine(SaveUserRun());
}

Routine Home::SaveUserRun() {
    std::string problem;
    co_await Tool::Instance->RegisterHero(&problem);
    const HttpReply reply = co_await GameServer::SaveAll();
    // Both steps must succeed: a hero that could not be registered makes this a failure even if
    // the server stored the upload.
    const bool stored = problem.empty() && !reply.failed && reply.text == "1";
    Tool::Instance->NoText(stored ? "上传成功" : "上传失败");
}
