#include "support/CodeCounter.h"

#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace lark {
namespace {

std::atomic<int> gModules{0};
std::atomic<long long> gNanoseconds{0};
// The calling thread's share, to tell the frame's thread from a worker's.
thread_local int tModules = 0;
thread_local long long tNanoseconds = 0;
std::atomic<int> gCompiled{0};
thread_local int tCompiled = 0;
thread_local std::map<std::string, int> tCompiledNames;
// The module last optimised on this thread: the generator may run several passes over one.
thread_local std::pair<const void*, std::string> tLastCompiled;

// The generator's own library: it is loaded with the driver, after this program.
void* Generator() {
    static void* const library = [] {
        void* found = nullptr;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) {
                if (!std::strstr(info->dlpi_name, "libLLVM")) return 0;
                *static_cast<void**>(out) = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD);
                return 1;
            },
            &found);
        return found;
    }();
    return library;
}

template <typename Function>
Function Real(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol && Generator()) symbol = dlsym(Generator(), name);
    return reinterpret_cast<Function>(symbol);
}

class Timed {
public:
    ~Timed() {
        const long long spent =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - mStart).count();
        gNanoseconds += spent;
        tNanoseconds += spent;
    }

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

// Modules read from the disk cache skip the optimising passes, so a module that meets them is compiled anew.
void NoteCompiled(void* module) {
    static const auto identifier = Real<const char* (*)(void*, size_t*)>("LLVMGetModuleIdentifier");
    size_t length = 0;
    const char* text = identifier ? identifier(module, &length) : nullptr;
    std::string name = text ? std::string(text, length) : std::string();
    std::pair<const void*, std::string> seen{module, name};
    if (seen == tLastCompiled) return;
    tLastCompiled = std::move(seen);
    ++gCompiled;
    ++tCompiled;
    // A variant's number tells it from another of the same shader, not what it is.
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '_'))
        name.pop_back();
    ++tCompiledNames[name.empty() ? "module" : name];
}

}  // namespace

GeneratedCode CodeGenerated() { return {gModules.load(), double(gNanoseconds.load()) / 1e6, gCompiled.load()}; }
GeneratedCode CodeGeneratedOnThisThread() { return {tModules, double(tNanoseconds) / 1e6, tCompiled}; }

std::map<std::string, int> TakeCompiledOnThisThread() { return std::exchange(tCompiledNames, {}); }

std::string Listed(const std::map<std::string, int>& compiled) {
    std::string names;
    for (const auto& [name, count] : compiled)
        names += (names.empty() ? "" : ", ") + name + (count > 1 ? " x" + std::to_string(count) : "");
    return names;
}

}  // namespace lark

// The stand-ins. Each generated module gets an engine of its own, and its code is made when it is first looked up.
extern "C" {

// NOLINTBEGIN(readability-identifier-naming): the generator's own names
__attribute__((visibility("default"))) void* CountedEngineCreate(void* builder, void* machine) __asm__(
    "_ZN4llvm13EngineBuilder6createEPNS_13TargetMachineE");
__attribute__((visibility("default"))) void* CountedEngineCreate(void* builder, void* machine) {
    static const auto real = lark::Real<void* (*)(void*, void*)>("_ZN4llvm13EngineBuilder6createEPNS_13TargetMachineE");
    ++lark::gModules;
    ++lark::tModules;
    return real(builder, machine);
}

__attribute__((visibility("default"))) void* LLVMGetPointerToGlobal(void* engine, void* global) {
    static const auto real = lark::Real<void* (*)(void*, void*)>("LLVMGetPointerToGlobal");
    const lark::Timed timed;
    return real(engine, global);
}

__attribute__((visibility("default"))) int LLVMRunPassManager(void* passes, void* module) {
    static const auto real = lark::Real<int (*)(void*, void*)>("LLVMRunPassManager");
    lark::NoteCompiled(module);
    const lark::Timed timed;
    return real(passes, module);
}

__attribute__((visibility("default"))) void* LLVMRunPasses(void* module, const char* passes, void* machine,
                                                           void* options) {
    static const auto real = lark::Real<void* (*)(void*, const char*, void*, void*)>("LLVMRunPasses");
    lark::NoteCompiled(module);
    const lark::Timed timed;
    return real(module, passes, machine, options);
}
// NOLINTEND(readability-identifier-naming)
}
