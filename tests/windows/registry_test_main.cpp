// Runs the Windows side of the platform layer against a real registry and file
// system (under Wine in the test suite). Prints one line per check and a
// closing "N passed, N failed" line; exits non-zero if any check failed.
//
// Needs marker.exe (marker_main.cpp) beside it. Writes the registry itself,
// so it is meant for a throwaway Wine prefix, not an everyday machine.
#include "platform/systemaccess.h"
#include "platform/windows/registry.h"

#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using numbrook::HKEY_LOCAL_MACHINE_ROOT;
using numbrook::SystemAccess;

namespace {

// Both counters are raised only in check(); main() prints them and derives the exit code from
// failed.
int passed = 0;
int failed = 0;

void check(const std::string& name, bool ok, const std::string& detail = {})
{
    if (ok) {
        ++passed;
        std::printf("ok   %s\n", name.c_str());
    } else {
        ++failed;
        std::printf("FAIL %s%s%s\n", name.c_str(), detail.empty() ? "" : ": ", detail.c_str());
    }
    // Flushed line by line, so the results so far are still seen if a later check crashes or
    // hangs.
    std::fflush(stdout);
}

std::string quoted(const std::string& s)
{
    // Only texts over 60 characters are shortened: one of 1023 prints its first 40, then "...(1023
    // chars)".
    return "\"" + (s.size() > 60 ? s.substr(0, 40) + "...(" + std::to_string(s.size()) + " chars)" : s) +
        "\"";
}

// ---- Registry set-up, through the API directly ----------------------------

const char* const kTestKey = "SOFTWARE\\NumbrookTest\\Values";
// This key and the next are the system's own places for naming the viewer, not test keys, so the
// viewer checks overwrite what they hold.
const char* const kViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Creates the key if it is absent and stores exactly size bytes, whatever the type, so a test can
// also write data that an ordinary string call would not produce.
bool setValue(const char* keyName, const char* valueName, DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    // Asking for full access under HKEY_LOCAL_MACHINE needs administrator rights; without them
    // this fails and the caller gets false.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyName, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const bool ok =
        RegSetValueExA(key, valueName, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
    // Closed whether or not the write succeeded, so the key handle does not leak.
    RegCloseKey(key);
    return ok;
}

bool setString(const char* keyName, const char* valueName, const std::string& text, DWORD type = REG_SZ)
{
    // The size counts the closing zero, as the registry expects for string types: an empty text is
    // stored as one byte, "abc" as four.
    return setValue(keyName, valueName, type, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

bool setNumber(const char* keyName, const char* valueName, DWORD number)
{
    return setValue(keyName, valueName, REG_DWORD, &number, sizeof(number));
}

// Clears both places that can name a viewer, so each case starts from nothing. The first key goes
// with all it holds, but the second is shared with other tools, so only its MSINFO value is
// removed. Results are ignored because either may already be absent.
void removeViewerKeys()
{
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kViewerKey);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kLocationKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, "MSINFO");
        RegCloseKey(key);
    }
}

// ---- Files -----------------------------------------------------------------

std::string ownDirectory()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path);
    // Cuts at the last separator of either kind, which is dropped too: "C:\t\a.exe" gives "C:\t".
    return dir.substr(0, dir.find_last_of("\\/"));
}

bool makeDirectory(const std::string& path)
{
    // A directory left by an earlier call is as good as a new one.
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
    // The stream also tests false when the file could not be opened, so one result covers opening
    // and writing.
    return static_cast<bool>(out);
}

// Waits, a bounded time, for the marker the stand-in viewer leaves when it
// runs; returns its content, or "" if it never came.
std::string waitForMarker(const std::string& program, DWORD limitMs = 20000)
{
    const std::string marker = program + ".ran";
    // Tries every 50 ms, the first time at once; the default limit of 20000 allows 401 tries. Only
    // the sleeps are counted, so the real wait can be a little longer.
    for (DWORD waited = 0; waited <= limitMs; waited += 50) {
        // The viewer renames its finished marker into place, so a file that opens here is already
        // complete.
        std::ifstream in(marker);
        if (in) {
            std::stringstream content;
            content << in.rdbuf();
            return content.str();
        }
        Sleep(50);
    }
    return {};
}

// ---- The viewer the system names ------------------------------------------

std::string describe(const std::optional<std::string>& viewer)
{
    return viewer ? quoted(*viewer) : std::string("no viewer");
}

// ---- Checks -----------------------------------------------------------------

void checkLookUps()
{
    const std::string path = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    // The buffer must hold the closing zero as well, so one character less than its size is the
    // longest text that fits, and a text of the full size is the shortest that does not.
    const std::string fits(numbrook::kRegistryValueBufferSize - 1, 'f');
    const std::string tooLong(numbrook::kRegistryValueBufferSize, 't');
    const unsigned char binary[] = {0x41, 0x42, 0x00, 0x43};
    const char withZero[] = "abc\0def"; // stored with its inner zero

    // The chain stops at the first failure, leaving later values unwritten, so look-ups may then
    // fail because of the seeding. sizeof(withZero) is 8, both zeros included, where a string
    // length would stop at 3. The number 0x100 is stored with a zero byte first, which would pass
    // for an empty text if it were read as one.
    bool seeded = setString(kTestKey, "Text", path) && setString(kTestKey, "Empty", "") &&
        setString(kTestKey, "Fits", fits) && setString(kTestKey, "TooLong", tooLong) &&
        setValue(kTestKey, "WithZero", REG_SZ, withZero, sizeof(withZero)) &&
        setNumber(kTestKey, "Number", 0x12345678u) && setNumber(kTestKey, "LowByteZero", 0x100u) &&
        setNumber(kTestKey, "Largest", 0xFFFFFFFFu) && setNumber(kTestKey, "Zero", 0u) &&
        setValue(kTestKey, "Binary", REG_BINARY, binary, sizeof(binary)) &&
        setString(kTestKey, "Expandable", "%SystemRoot%\\x", REG_EXPAND_SZ);
    check("seed the test values", seeded);

    struct Case {
        const char* name;
        const char* key;
        const char* value;
        bool found;
        std::string expected; // value afterwards; each case starts it at "before"
    };
    const std::string missingKey = std::string(kTestKey) + "\\Nowhere";
    // Three outcomes are told apart: a readable value gives true and its text; a type that is not
    // converted gives true and leaves the text as it was; a missing or oversized value gives false
    // and an emptied text.
    const Case cases[] = {
        {"string value",                            kTestKey,           "Text",        true,  path        },
        {"empty string value",                      kTestKey,           "Empty",       true,  ""          },
        {"string of 1023 characters fits",          kTestKey,           "Fits",        true,  fits        },
        {"string of 1024 characters does not fit",  kTestKey,           "TooLong",     false, ""          },
        {"string is cut at its first zero",         kTestKey,           "WithZero",    true,  "abc"       },
        {"32-bit value as decimal text",            kTestKey,           "Number",      true,  "305419896" },
        {"32-bit value whose low byte is zero",     kTestKey,           "LowByteZero", true,  "256"       },
        {"largest 32-bit value is unsigned",        kTestKey,           "Largest",     true,  "4294967295"},
        {"32-bit zero",                             kTestKey,           "Zero",        true,  "0"         },
        {"binary value leaves the text alone",      kTestKey,           "Binary",      true,  "before"    },
        {"expandable string leaves the text alone", kTestKey,           "Expandable",  true,  "before"    },
        {"missing key",                             missingKey.c_str(), "Text",        false, ""          },
        {"missing value",                           kTestKey,           "Missing",     false, ""          },
    };
    for (const Case& c : cases) {
        // A starting text that no seeded value holds shows whether the look-up left it alone or
        // emptied it.
        std::string value = "before";
        const bool found = numbrook::getKeyValue(HKEY_LOCAL_MACHINE_ROOT, c.key, c.value, value);
        check(std::string("look-up: ") + c.name, found == c.found && value == c.expected,
              std::string("returned ") + (found ? "true" : "false") + " with " + quoted(value) + ", wanted " +
                  (c.found ? "true" : "false") + " with " + quoted(c.expected));
    }
}

void checkFiles(SystemAccess& system, const std::string& work)
{
    const std::string file = work + "\\present.txt";
    // Named like a program, so that only its being a directory can rule it out.
    const std::string folder = work + "\\folder.exe";
    const bool made = writeFile(file, "x") && makeDirectory(folder);
    check("make the test files", made);

    struct Case {
        const char* name;
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {"existing file",               file,                             true },
        {"directory is not a file",     folder,                           false},
        {"missing file",                work + "\\absent.txt",            false},
        {"file in a missing directory", work + "\\nowhere\\MSINFO32.EXE", false},
    };
    for (const Case& c : cases) {
        const bool exists = numbrook::fileExists(c.path);
        check(std::string("file check: ") + c.name, exists == c.exists,
              quoted(c.path) + (exists ? " reported present" : " reported absent"));
    }

    // Both must report failure through the return value, the only sign a caller has that nothing
    // was started.
    check("starting a missing program fails", !system.startProgram(work + "\\absent.exe"));
    check("starting a directory fails", !system.startProgram(folder));
}

// Each case clears the registry, names a viewer in one place, both or neither, and compares what
// the system then reports. PATH in the first key holds the full path of the program; MSINFO in the
// second holds only a directory, in which MSINFO32.EXE is expected.
void checkViewerStart(SystemAccess& system, const std::string& work, const std::string& marker)
{
    // Stand-in viewers, each in its own directory so each case has its own marker.
    const std::string firstDir = work + "\\first";
    const std::string secondDir = work + "\\second";
    const std::string bothDir = work + "\\both";
    const std::string emptyDir = work + "\\empty";
    const std::string first = firstDir + "\\msinfo32.exe";
    const std::string second = secondDir + "\\MSINFO32.EXE";
    // The two candidates share a directory but not a file name, so their markers show which of
    // them ran.
    const std::string bothFirst = bothDir + "\\first.exe";
    const std::string bothSecond = bothDir + "\\MSINFO32.EXE";
    bool made = makeDirectory(firstDir) && makeDirectory(secondDir) && makeDirectory(bothDir) &&
        makeDirectory(emptyDir);
    // After one failed copy the rest are skipped. FALSE lets a copy replace a file that is already
    // there.
    for (const std::string& copy : {first, second, bothFirst, bothSecond})
        made = made && CopyFileA(marker.c_str(), copy.c_str(), FALSE);
    check("make the stand-in viewers", made);

    // The viewer named is the one wanted, and it starts in a normal window.
    const auto expectStart = [&](const std::string& name, const std::string& wanted) {
        const std::optional<std::string> viewer = system.systemInfoViewer();
        // An empty wanted stands for "no viewer expected". Otherwise the path must match exactly,
        // letter case included.
        const bool named = wanted.empty() ? !viewer : viewer == wanted;
        check("viewer: " + name, named,
              describe(viewer) + ", wanted " + (wanted.empty() ? "no viewer" : quoted(wanted)));
        // Ends the case when no viewer is named, or when the wrong one is, so that an unexpected
        // program is not started.
        if (!viewer || !named)
            return;
        check("viewer: " + name + ": it starts", system.startProgram(*viewer));
        const std::string ran = waitForMarker(wanted);
        check("viewer: " + name + ": it ran in a normal window", ran == "show=1",
              ran.empty() ? quoted(wanted) + " left no marker"
                          : "marker says " + quoted(ran) + ", wanted show=" + std::to_string(SW_SHOWNORMAL));
    };

    removeViewerKeys();
    setString(kViewerKey, "PATH", first);
    expectStart("first key only", first);

    removeViewerKeys();
    setString(kViewerKey, "PATH", bothFirst);
    setString(kLocationKey, "MSINFO", bothDir);
    expectStart("both keys: the first wins", bothFirst);
    // bothSecond is a working copy that would leave its marker if started, so a missing marker is
    // real evidence.
    check("viewer: both keys: the second is not started",
          GetFileAttributesA((bothSecond + ".ran").c_str()) == INVALID_FILE_ATTRIBUTES);

    removeViewerKeys();
    setString(kLocationKey, "MSINFO", secondDir);
    expectStart("second key only, viewer present", second);

    removeViewerKeys();
    // The directory exists but holds no viewer, so a registry entry alone must not be enough for
    // one to be reported.
    setString(kLocationKey, "MSINFO", emptyDir);
    expectStart("second key only, viewer missing", "");

    removeViewerKeys();
    expectStart("neither key", "");
}

} // namespace

int main()
{
    const auto system = numbrook::makeNativeSystemAccess();
    const std::string marker = ownDirectory() + "\\marker.exe";

    char temp[MAX_PATH] = {};
    // The path returned ends in a backslash, so the directory name can follow it directly.
    GetTempPathA(MAX_PATH, temp);
    // A space in the name, as in the viewer's usual home under Program Files.
    const std::string work = std::string(temp) + "numbrook test " + std::to_string(GetCurrentProcessId());
    // A failure in these two checks does not stop the run, so expect failures further down to
    // follow from it.
    check("make the work directory", makeDirectory(work));
    check("stand-in viewer beside the test", numbrook::fileExists(marker), quoted(marker));

    checkLookUps();
    checkFiles(*system, work);
    checkViewerStart(*system, work, marker);

    // Deletes the parent of kTestKey, which takes the seeded values with it.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\NumbrookTest");
    removeViewerKeys();

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
