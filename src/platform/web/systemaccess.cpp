// A browser's side of SystemAccess: a page can start no other program, so
// there is no system information viewer; web addresses open in a new tab.
#include "platform/systemaccess.h"

#include "platform/web/browser.h"

namespace numbrook {
namespace {

class BrowserSystemAccess final : public SystemAccess {
public:
    std::optional<std::string> systemInfoViewer() override { return std::nullopt; }
    bool startProgram(const std::string&) override { return false; }
    void openAddress(const std::string& address) override { browser::openInNewTab(address); }
};

} // namespace

std::unique_ptr<SystemAccess> makeNativeSystemAccess()
{
    return std::make_unique<BrowserSystemAccess>();
}

} // namespace numbrook
