// Measures whether a second GL context, sharing objects with the window's and current on a worker thread, can make the
// driver's code for a kind of draw so that the window's context then draws that kind without making it again. Kinds
// new to the driver alternate: one made first by the worker and then drawn by the window's context, the next drawn by
// the window's context alone, each on a pixel of a target of the kind's format and samples.
//
// Run it with the driver's shader cache in a fresh folder to see a cold cache, and again on the same folder for a warm
// one.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/CodeCounter.h"

namespace lark {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

GLuint CompiledShader(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// A program of its own for each `n`, so that every kind is new to the driver and to its cache.
GLuint ProgramNumbered(int n) {
    const std::string vertex = fmt::format(
        "#version 300 es\nin vec4 position; out vec2 uv;\n"
        "void main() {{ uv = position.xy * {}.0; gl_Position = position; }}",
        n + 1);
    const std::string fragment = fmt::format(
        "#version 300 es\nprecision highp float; in vec2 uv; uniform sampler2D picture; out vec4 color;\n"
        "void main() {{ vec4 a = texture(picture, uv);\n"
        "  for (int i = 0; i < {}; ++i) a = a * a + sin(a * {}.0 + uv.xyxy);\n  color = a; }}",
        2 + n % 5, n);
    const GLuint program = glCreateProgram();
    glAttachShader(program, CompiledShader(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, CompiledShader(GL_FRAGMENT_SHADER, fragment));
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    return program;
}

struct Kind {
    bool blended = false;
    int samples = 0;
};

// The texture and the triangle, shared by both contexts. Vertex arrays and framebuffers are not, so each draw makes
// its own.
struct Shared {
    GLuint texture = 0, triangle = 0;
};

void DrawOnPixel(const Shared& shared, GLuint program, Kind kind) {
    GLuint framebuffer = 0, colour = 0, vertices = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind.samples, GL_RGBA8, 1, 1);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glGenVertexArrays(1, &vertices);
    glBindVertexArray(vertices);
    glBindBuffer(GL_ARRAY_BUFFER, shared.triangle);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glViewport(0, 0, 1, 1);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shared.texture);
    kind.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
    glDeleteVertexArrays(1, &vertices);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &framebuffer);
}

Shared MakeShared() {
    Shared shared;
    glGenTextures(1, &shared.texture);
    glBindTexture(GL_TEXTURE_2D, shared.texture);
    const std::array<unsigned char, 4 * 16> texels{};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    constexpr std::array<float, 6> kTriangle{-1, -1, 3, -1, -1, 3};
    glGenBuffers(1, &shared.triangle);
    glBindBuffer(GL_ARRAY_BUFFER, shared.triangle);
    glBufferData(GL_ARRAY_BUFFER, sizeof kTriangle, kTriangle.data(), GL_STATIC_DRAW);
    return shared;
}

struct Tally {
    GeneratedCode code;
    double ms = 0;
    int kinds = 0;

    void Add(GeneratedCode made, double spentMs) {
        code.modules += made.modules;
        code.ms += made.ms;
        ms += spentMs;
        ++kinds;
    }
    std::string Line() const {
        return fmt::format("{} kinds, {} modules, {:.0f} ms generating, {:.0f} ms in all, {:.1f} ms a kind", kinds,
                           code.modules, code.ms, ms, ms / std::max(kinds, 1));
    }
};

int Run(int kinds, int first, int pauseMs) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow("window", 0, 0, 64, 64, SDL_WINDOW_OPENGL), SDL_DestroyWindow);
    // The worker's context needs a surface of its own: one surface cannot be current on two threads.
    const std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> hidden(
        SDL_CreateWindow("worker", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow);
    const SDL_GLContext main = SDL_GL_CreateContext(window.get());
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    const SDL_GLContext worker = SDL_GL_CreateContext(hidden.get());
    if (!main || !worker) throw std::runtime_error(SDL_GetError());
    SDL_GL_MakeCurrent(window.get(), main);
    fmt::print("{}, {}\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
               reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    const Shared shared = MakeShared();
    DrawOnPixel(shared, ProgramNumbered(first + kinds), {});  // the first draw's own set-up
    Tally onWorker, afterWorker, alone;
    for (int n = 0; n < kinds; ++n) {
        const Kind kind{(n / 2) % 2 == 1, (n / 4) % 2 == 1 ? 4 : 0};
        const bool viaWorker = n % 2 == 0;
        const GLuint program = ProgramNumbered(first + n);
        if (viaWorker) {
            const GeneratedCode before = CodeGenerated();
            const Clock::time_point start = Clock::now();
            std::thread([&] {
                SDL_GL_MakeCurrent(hidden.get(), worker);
                DrawOnPixel(shared, program, kind);
                SDL_GL_MakeCurrent(hidden.get(), nullptr);
            }).join();
            onWorker.Add(CodeGenerated() - before, MsSince(start));
            SDL_Delay(pauseMs);
        }
        const GeneratedCode before = CodeGenerated();
        const Clock::time_point start = Clock::now();
        DrawOnPixel(shared, program, kind);
        const GeneratedCode made = CodeGenerated() - before;
        const double ms = MsSince(start);
        (viaWorker ? afterWorker : alone).Add(made, ms);
        fmt::print(
            "kind {:2}, {}, {} samples, {}: the window's context made {} modules, {:.1f} ms generating, {:.1f} ms "
            "in all\n",
            n, kind.blended ? "blended" : "opaque", kind.samples, viaWorker ? "after the worker" : "alone",
            made.modules, made.ms, ms);
    }
    fmt::print("\nOn the worker:                        {}\n", onWorker.Line());
    fmt::print("The window's context after the worker: {}\n", afterWorker.Line());
    fmt::print("The window's context alone:           {}\n", alone.Line());
    SDL_GL_MakeCurrent(window.get(), nullptr);
    SDL_GL_DeleteContext(worker);
    SDL_GL_DeleteContext(main);
    SDL_Quit();
    return 0;
}

}  // namespace
}  // namespace lark

int main(int argc, char** argv) {
    int kinds = 12, first = 0, pauseMs = 0;
    CLI::App app("Measures whether a worker's shared context saves the window's context the driver's new code");
    app.add_option("--kinds", kinds, "How many kinds new to the driver to draw");
    app.add_option("--first", first, "The number of the first program, so that a cold cache meets new ones");
    app.add_option("--pause", pauseMs, "Milliseconds between the worker's draw and the window's");
    CLI11_PARSE(app, argc, argv);
    try {
        return lark::Run(kinds, first, pauseMs);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-contexts: {}\n", error.what());
        return 1;
    }
}
