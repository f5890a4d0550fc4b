// The few UI Automation client interfaces the screen reader's view test uses,
// declared by hand: the cross compiler's headers have no IUIAutomation. The
// order of each table of methods is the one Windows defines; methods the test
// never calls keep their places as placeholders.
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace uia {

using PropertyId = int;

constexpr PropertyId kControlType = 30003;
constexpr PropertyId kName = 30005;
constexpr PropertyId kHasKeyboardFocus = 30008;
constexpr PropertyId kAutomationId = 30011;

constexpr GUID kClsidCUIAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}
};
constexpr GUID kIidIUIAutomation = {
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}
};

#define NUMBROOK_UIA_UNUSED(n) virtual HRESULT STDMETHODCALLTYPE unused##n() = 0;

struct Condition : IUnknown { };

struct Element : IUnknown {
    NUMBROOK_UIA_UNUSED(1) // SetFocus
    NUMBROOK_UIA_UNUSED(2) // GetRuntimeId
    NUMBROOK_UIA_UNUSED(3) // FindFirst
    NUMBROOK_UIA_UNUSED(4) // FindAll
    NUMBROOK_UIA_UNUSED(5) // FindFirstBuildCache
    NUMBROOK_UIA_UNUSED(6) // FindAllBuildCache
    NUMBROOK_UIA_UNUSED(7) // BuildUpdatedCache
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(PropertyId id, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(PropertyId id, BOOL ignoreDefault,
                                                                VARIANT* value) = 0;
};

struct TreeWalker : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetParentElement(Element* element, Element** parent) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFirstChildElement(Element* element, Element** first) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLastChildElement(Element* element, Element** last) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextSiblingElement(Element* element, Element** next) = 0;
};

struct Automation : IUnknown {
    NUMBROOK_UIA_UNUSED(1) // CompareElements
    NUMBROOK_UIA_UNUSED(2) // CompareRuntimeIds
    NUMBROOK_UIA_UNUSED(3) // GetRootElement
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, Element** element) = 0;
    NUMBROOK_UIA_UNUSED(5) // ElementFromPoint
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(Element** element) = 0;
    NUMBROOK_UIA_UNUSED(7)  // GetRootElementBuildCache
    NUMBROOK_UIA_UNUSED(8)  // ElementFromHandleBuildCache
    NUMBROOK_UIA_UNUSED(9)  // ElementFromPointBuildCache
    NUMBROOK_UIA_UNUSED(10) // GetFocusedElementBuildCache
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(Condition* condition, TreeWalker** walker) = 0;
    NUMBROOK_UIA_UNUSED(12) // get_ControlViewWalker
    NUMBROOK_UIA_UNUSED(13) // get_ContentViewWalker
    NUMBROOK_UIA_UNUSED(14) // get_RawViewWalker
    NUMBROOK_UIA_UNUSED(15) // get_RawViewCondition
    NUMBROOK_UIA_UNUSED(16) // get_ControlViewCondition
    NUMBROOK_UIA_UNUSED(17) // get_ContentViewCondition
    NUMBROOK_UIA_UNUSED(18) // CreateCacheRequest
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(Condition** condition) = 0;
};

#undef NUMBROOK_UIA_UNUSED

} // namespace uia
