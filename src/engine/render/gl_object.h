#pragma once

#include <string_view>

namespace engine::gl {

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Sampler, Program };

/// Owns one GL name, made at first use. It may outlive its context, and then starts afresh.
class Object {
public:
    explicit Object(Kind kind) : kind(kind) {}
    Object(Object&& other) noexcept;
    ~Object();

    /// Whether it has been made in the context that is current now.
    bool Exists() const;
    unsigned Name();

private:
    Kind kind;
    unsigned name = 0, context = 0;
};

/// Compiles GLSL ES 3.00 sources, given without their version line. Throws with the compiler's log.
void Link(Object& program, std::string_view vertexSource, std::string_view fragmentSource);

/// Called just before the context goes: every object made so far is forgotten.
void ForgetContext();

}  // namespace engine::gl
