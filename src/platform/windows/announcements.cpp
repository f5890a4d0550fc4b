// Windows screen readers (Narrator, NVDA, JAWS) speak what a UI Automation
// event tells them, and Qt 6.4's bridge raises none when a notification
// element appears: each announcement is raised here as a UI Automation
// notification of its own window, "action completed", to be said after
// whatever the screen reader is saying rather than in its place, so that a
// quick child hears both the problem and the result.
#include "platform/announcementwatch.h"
#include "platform/systemannouncements.h"
#include "platform/windows/windowsapi.h"

#include <QWindow>

#include <atomic>
#include <oleauto.h>
#include <string>
#include <uiautomationcore.h>

namespace numbrook {
namespace {

// UiaRaiseNotificationEvent (Windows 10 version 1709 on) and its values, from
// UIAutomationCore.dll, which the compiler's import libraries and headers do
// not all carry; looked up when the first announcement is raised.
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingAll = 2;
using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind, int processing,
                                           BSTR displayString, BSTR activityId);
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** provider);

struct UiaCore {
    RaiseNotification raiseNotification = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
};

// A function looked up by name, as the type it has (by way of the one
// function type that every other converts to without complaint).
template <typename Function>
Function lookUp(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

const UiaCore& uiaCore()
{
    static const UiaCore core = [] {
        UiaCore found;
        if (HMODULE module = LoadLibraryW(L"uiautomationcore.dll")) {
            found.raiseNotification = lookUp<RaiseNotification>(module, "UiaRaiseNotificationEvent");
            found.hostProviderFromHwnd = lookUp<HostProviderFromHwnd>(module, "UiaHostProviderFromHwnd");
        }
        return found;
    }();
    return core;
}

// The element a notification comes from: the program's window as the system
// shows it, whose own provider (Qt's) says the rest.
class WindowProvider final : public IRawElementProviderSimple {
public:
    explicit WindowProvider(HWND window)
        : m_window(window)
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        if (!options)
            return E_POINTER;
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        if (!pattern)
            return E_POINTER;
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override
    {
        if (!value)
            return E_POINTER;
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        if (!host)
            return E_POINTER;
        *host = nullptr;
        const HostProviderFromHwnd hostFromHwnd = uiaCore().hostProviderFromHwnd;
        return hostFromHwnd ? hostFromHwnd(m_window, host) : E_NOTIMPL;
    }

private:
    HWND m_window;
    std::atomic<ULONG> m_references{1};
};

// Hands the text to UI Automation, which passes it on to the screen readers
// that listen and returns: the program waits for none of them.
void raiseNotification(const QString& text, QWindow* window)
{
    const RaiseNotification raise = uiaCore().raiseNotification;
    if (!raise || !window)
        return;
    const std::wstring words = text.toStdWString();
    BSTR displayString = SysAllocStringLen(words.data(), static_cast<UINT>(words.size()));
    BSTR activityId = SysAllocString(L"announcement");
    auto* provider = new WindowProvider(reinterpret_cast<HWND>(window->winId()));
    raise(provider, kNotificationKindActionCompleted, kNotificationProcessingAll, displayString, activityId);
    provider->Release();
    SysFreeString(activityId);
    SysFreeString(displayString);
}

} // namespace

void startSystemAnnouncements()
{
    watchAnnouncements(raiseNotification);
}

} // namespace numbrook
