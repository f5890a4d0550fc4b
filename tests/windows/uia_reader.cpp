// A screen reader's view of a running program through UI Automation, for the
// tests under Wine: what a Windows screen reader finds in a window and where
// the keyboard's focus goes.
//   uia_reader tree TITLE   every element of the visible top-level window whose
//                           title holds TITLE, a line each: its depth in blanks,
//                           its control type, its name in quotes, its automation id
//   uia_reader focus TITLE  the element of that window that has the keyboard's
//                           focus, as the same line without the blanks
// Exits 2 when the window or the focus cannot be found.
#include "uiaclient.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty())
        bytes.pop_back(); // the terminating zero
    return bytes;
}

VARIANT property(uia::Element* element, uia::PropertyId id)
{
    VARIANT value;
    VariantInit(&value);
    // Wine answers only the Ex form.
    if (FAILED(element->GetCurrentPropertyValueEx(id, FALSE, &value)))
        VariantInit(&value);
    return value;
}

std::string text(uia::Element* element, uia::PropertyId id)
{
    VARIANT value = property(element, id);
    std::string result =
        value.vt == VT_BSTR ? utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal))) : "";
    VariantClear(&value);
    return result;
}

const char* controlType(uia::Element* element)
{
    static const char* const names[] = {
        "Button",     "Calendar", "CheckBox", "ComboBox",    "Edit",     "Hyperlink",   "Image",
        "ListItem",   "List",     "Menu",     "MenuBar",     "MenuItem", "ProgressBar", "RadioButton",
        "ScrollBar",  "Slider",   "Spinner",  "StatusBar",   "Tab",      "TabItem",     "Text",
        "ToolBar",    "ToolTip",  "Tree",     "TreeItem",    "Custom",   "Group",       "Thumb",
        "DataGrid",   "DataItem", "Document", "SplitButton", "Window",   "Pane",        "Header",
        "HeaderItem", "Table",    "TitleBar", "Separator"};
    VARIANT value = property(element, uia::kControlType);
    const long id = value.vt == VT_I4 ? value.lVal : 0;
    VariantClear(&value);
    const long index = id - 50000;
    return index >= 0 && index < long(sizeof names / sizeof *names) ? names[index] : "Unknown";
}

void print(uia::Element* element, int depth)
{
    std::printf("%*s%s \"%s\" %s\n", depth * 2, "", controlType(element), text(element, uia::kName).c_str(),
                text(element, uia::kAutomationId).c_str());
    std::fflush(stdout);
}

void walk(uia::TreeWalker* walker, uia::Element* element, int depth)
{
    print(element, depth);
    uia::Element* child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        walk(walker, child, depth + 1);
        uia::Element* next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

// The element with the keyboard's focus, as the window's own tree says it:
// Wine's GetFocusedElement answers with the desktop.
uia::Element* focusedIn(uia::TreeWalker* walker, uia::Element* element)
{
    VARIANT focused = property(element, uia::kHasKeyboardFocus);
    const bool here = focused.vt == VT_BOOL && focused.boolVal;
    VariantClear(&focused);
    uia::Element* child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        if (uia::Element* inside = focusedIn(walker, child)) {
            child->Release();
            return inside;
        }
        uia::Element* next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
    // The deepest element that has the focus: its window and groups have it too.
    if (here)
        element->AddRef();
    return here ? element : nullptr;
}

struct Search {
    const wchar_t* title;
    HWND found;
};

BOOL CALLBACK visitWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (IsWindowVisible(window) && std::wcsstr(title, search->title)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int read(uia::Automation* automation, const wchar_t* title, bool focusOnly)
{
    Search search{title, nullptr};
    for (int tries = 0; tries < 100 && !search.found; ++tries) {
        EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(100);
    }
    uia::Element* root = nullptr;
    uia::Condition* every = nullptr;
    uia::TreeWalker* walker = nullptr;
    if (!search.found || FAILED(automation->ElementFromHandle(search.found, &root)) || !root ||
        FAILED(automation->CreateTrueCondition(&every)) ||
        FAILED(automation->CreateTreeWalker(every, &walker))) {
        std::fprintf(stderr, "no window titled like \"%s\" to walk\n", utf8(title).c_str());
        return 2;
    }
    int result = 0;
    if (!focusOnly) {
        walk(walker, root, 0);
    } else if (uia::Element* focused = focusedIn(walker, root)) {
        print(focused, 0);
        focused->Release();
    } else {
        std::fprintf(stderr, "nothing in \"%s\" has the focus\n", utf8(title).c_str());
        result = 2;
    }
    walker->Release();
    every->Release();
    root->Release();
    return result;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool focusOnly = argc == 3 && std::wcscmp(argv[1], L"focus") == 0;
    if (argc != 3 || (!focusOnly && std::wcscmp(argv[1], L"tree") != 0)) {
        std::fprintf(stderr, "usage: uia_reader tree|focus TITLE\n");
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    uia::Automation* automation = nullptr;
    if (FAILED(CoCreateInstance(uia::kClsidCUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                uia::kIidIUIAutomation, reinterpret_cast<void**>(&automation)))) {
        std::fprintf(stderr, "this system has no UI Automation client\n");
        return 2;
    }
    const int result = read(automation, argv[2], focusOnly);
    automation->Release();
    CoUninitialize();
    return result;
}
