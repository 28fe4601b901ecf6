/*
 * Feeds a table of addresses to one Device whose opener reports success for whatever it is handed,
 * so a false result stems from the check of the address itself. The accepted addresses are
 * gathered in table order and compared with what takeOpenedURLs hands back.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DeviceTest, OnlyWebAddressesWithAHostReachTheBrowser) {
    struct Case {
        // A std::string rather than a char pointer, because one case holds a NUL byte: 22
        // characters of address, the NUL and an x make the length 24. Built without that length it
        // would end at the NUL and be a plain valid address.
        std::string url;
        bool opened;
    } cases[] = {
        {"https://marlo.example/privacy/policy.php?lang=French", true},
        {"http://marlo.example", true},
        {"https://marlo.example/a%20b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://marlo.example", false},
        {"HTTPS://EXAMPLE.ORG/UP", true},
        {"Http://marlo.example", true},
        {"HTTPSX://marlo.example", false},
        {"FILE:///etc/passwd", false},
        {" https://marlo.example", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://marlo.example/ --new-window", false},
        {"https://marlo.example/\n--flag", false},
        {std::string("https://marlo.example/\0x", 24), false},
        {"https://marlo.example/\x7F", false},
    };
    std::vector<std::string> opened;
    platform::Device device;
    device.setUrlOpener([](const std::string&) { return true; });
    for (const Case& c : cases) {
        EXPECT_EQ(device.openURL(c.url), c.opened) << c.url;
        if (c.opened) opened.push_back(c.url);
    }
    EXPECT_EQ(device.takeOpenedURLs(), opened);
}

}  // namespace
