/*
 * Makes GL names at first use and deletes them only while the context they were made in is still
 * current. Each object keeps the number of its context, and comparing that with a counter tells
 * whether its name still holds; raising the counter disowns every earlier name at once. Linking
 * builds on this, since asking a program for its name is what creates it.
 */
#include "engine/render/gl_object.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::gl {
namespace {

// Starts at 1, so that the 0 in a new object does not match and the object counts as not made.
unsigned currentContext = 1;

using Log = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\n" + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    Log log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    if (compiled) glAttachShader(program, shader);
    // An attached shader is only marked here and lives on with its program; one that failed is
    // freed before the throw. The log has to be read before this.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader did not compile: ") + log.data());
}

}  // namespace

// The source is left with context 0, so its destructor deletes nothing and the name has one owner.
Object::Object(Object&& other) noexcept
    : kind(other.kind), name(other.name), context(std::exchange(other.context, 0)) {}

Object::~Object() {
    // After a change of context the same number may name another object, which must not be
    // deleted.
    if (!Exists()) return;
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Sampler: glDeleteSamplers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

bool Object::Exists() const {
    return context == currentContext;
}

// The name can differ after the context has changed, and the new object is empty, so ask for it at
// each use and fill it again when `Exists` was false.
unsigned Object::Name() {
    if (Exists()) return name;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Sampler: glGenSamplers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    context = currentContext;
    return name;
}

void Link(Object& program, std::string_view vertexSource, std::string_view fragmentSource) {
    AttachShader(program.Name(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(program.Name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    Log log{};
    glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader did not link: ") + log.data());
}

void ForgetContext() {
    ++currentContext;
}

}  // namespace engine::gl
