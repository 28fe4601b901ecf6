// A notice file as a server may send it, through the download's JSON relay into the notice model:
// whatever the bytes, nothing crashes and at most one notice is posted, never one without a message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzContext.h"
#include "core/NotificationNames.h"
#include "platform/notify/NotificationCenter.h"
#include "services/net/NetworkService.h"
#include "services/notice/ServerNotifyModel.h"

namespace {

class NoticeCheck : public platform::Component {
public:
    int posted = 0;
    void awake() override {
        observe(Notifications::SERVER_NOTIFY_MODEL, &NoticeCheck::onServerNotifyModel);
        platform::NotificationCenter::defaultCenter().addObserver(*this, Notifications::SERVER_NOTIFY_MODEL);
    }
    void onServerNotifyModel(const platform::Notification& n) {
        auto response = n.get<ServerNotifyModel::Response>("response");
        if (!response || response->message.empty()) __builtin_trap();
        ++posted;
    }
};

struct Rig {
    ServerNotifyModel* model = nullptr;
    NoticeCheck* check = nullptr;
    std::string body;
};

Rig& rig() {
    static Rig r = [] {
        platform::Context& ctx = fuzzContext();
        Rig made;
        made.model = &ctx.scene().create("ServerNotifyModel").add<ServerNotifyModel>();
        made.check = &ctx.scene().create("NoticeCheck").add<NoticeCheck>();
        return made;
    }();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& r = rig();
    r.body.assign(reinterpret_cast<const char*>(data), size);
    // The server answers at once with the bytes.
    Brell::NetworkService::Instance().fetch = [&r](const std::string&, platform::HttpClient::Done done) {
        done({200, r.body, ""});
    };
    int before = r.check->posted;
    r.model->request({"marlo", "http://127.0.0.1/json/marlo.json"});
    fuzzContext().runFrame(1.0f / 60);
    if (r.check->posted - before > 1) __builtin_trap();
    return 0;
}
