/*
 * Builds the scene object that holds the ad account settings, one component for each of six
 * networks. registerIn files build under PATH in the template registry; build creates the object
 * and adds each component together with the function that fills it. Those functions read their
 * texts from AppConfig while the object is being built, so the configuration must be available by
 * then.
 */
#include "scene/AdSettingTemplate.h"

#include "core/AppConfig.h"
#include "platform/core/Context.h"
#include "services/ad/NetASetting.h"
#include "services/ad/NetBSetting.h"
#include "services/ad/NetCSetting.h"
#include "services/ad/NetDSetting.h"
#include "services/ad/NetESetting.h"
#include "services/ad/NetFSetting.h"

namespace marlo {

using namespace BrellAD;

namespace {

// One account's text under ad_accounts / network / record / field.
std::string id(const char* network, const char* record, const char* field) {
    return AppConfig::get().textAt({"ad_accounts", network, record, field});
}

void netA(NetASetting& s) {
    // This text lies directly under the network, with no record between, so id cannot fetch it.
    s.BANNER_TEMPLATE = AppConfig::get().textAt({"ad_accounts", "net_a", "banner_template"});
    // The braces fill the fields by position, and both are texts, so a swapped pair would still
    // compile.
    s.IOS_INTERSTITIAL = {id("net_a", "ios_interstitial", "api_key"),
                          id("net_a", "ios_interstitial", "spot_id")};
    s.AN_INTERSTITIAL = {id("net_a", "an_interstitial", "api_key"),
                         id("net_a", "an_interstitial", "spot_id")};
}

void netB(NetBSetting& s) {
    // Here one record serves both platforms and the field name tells them apart: ad_accounts /
    // net_b / banner / ios_id, then an_id.
    s.BANNER = {id("net_b", "banner", "ios_id"), id("net_b", "banner", "an_id")};
    s.INTERSITIAL = {id("net_b", "interstitial", "ios_id"), id("net_b", "interstitial", "an_id")};
}

void netC(NetCSetting& s) {
    s.movieAccount = {id("net_c", "movie", "ios_id"), id("net_c", "movie", "an_id")};
}

void netD(NetDSetting& s) {
    s.IOS_ACCOUNT = {id("net_d", "ios", "media_id"), id("net_d", "ios", "spot_id")};
    s.AN_ACCOUNT = {id("net_d", "an", "media_id"), id("net_d", "an", "spot_id")};
}

// The accounts of this network share the same three fields, so only the record name varies.
NetESetting::Account netEAccount(const char* record) {
    return {id("net_e", record, "partner_id"), id("net_e", record, "media_id"),
            id("net_e", record, "spot_id")};
}

void netE(NetESetting& s) {
    s.IOS_BANNER = netEAccount("ios_banner");
    s.AN_BANNER = netEAccount("an_banner");
    s.IOS_INTERSTITIAL = netEAccount("ios_interstitial");
    s.AN_INTERSTITIAL = netEAccount("an_interstitial");
    s.IOS_POPUP = netEAccount("ios_popup");
    s.AN_POPUP = netEAccount("an_popup");
    s.IOS_FULLSCREEN = netEAccount("ios_fullscreen");
    s.AN_FULLSCREEN = netEAccount("an_fullscreen");
}

void netF(NetFSetting& s) {
    s.IOS_ACCOUNT = {id("net_f", "ios", "sdk_key")};
    s.AN_ACCOUNT = {id("net_f", "an", "sdk_key")};
}

}  // namespace

void AdSettingTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(PATH, &AdSettingTemplate::build);
}

platform::SceneObject& AdSettingTemplate::build(platform::Context& ctx, platform::SceneObject* parent) {
    platform::SceneObject& obj = ctx.scene().create("ADSetting", parent);
    // Each filler takes its own component type by reference, so pairing it with another component
    // would not compile.
    obj.add<NetASetting>(netA);
    obj.add<NetBSetting>(netB);
    obj.add<NetCSetting>(netC);
    obj.add<NetDSetting>(netD);
    obj.add<NetESetting>(netE);
    obj.add<NetFSetting>(netF);
    return obj;
}

}  // namespace marlo
