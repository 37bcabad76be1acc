// Counts the machine code that the software renderer generates for its shaders and draw states, by standing in for
// the few code-generator calls that it makes for each. A program that links this and exports its symbols counts;
// elsewhere nothing changes.
#pragma once

#include <map>
#include <string>

namespace lark {

struct GeneratedCode {
    int modules = 0;  // each a shader with one combination of states, or a stage of the pipeline
    double ms = 0;    // spent optimising and generating them, on whichever thread
    // Of those modules, the ones that were optimised and generated anew rather than read from the driver's disk cache.
    int compiled = 0;

    GeneratedCode operator-(const GeneratedCode& since) const {
        return {modules - since.modules, ms - since.ms, compiled - since.compiled};
    }
};

// Since the process started, on every thread and on the calling one.
GeneratedCode CodeGenerated();
GeneratedCode CodeGeneratedOnThisThread();
// What the modules compiled anew on the calling thread since it last asked were for, by the generator's names without
// their numbers (a fragment shader's variant, a vertex shader's, a triangle set-up's), with a count for each.
std::map<std::string, int> TakeCompiledOnThisThread();
// As a line: "name xN, name".
std::string Listed(const std::map<std::string, int>& compiled);

}  // namespace lark
