/*
 * Assembles shader programs from pieces of GLSL text and hands them out ready for use. Feature
 * bits become #define lines ahead of the pieces, so a combination compiles only the work it needs,
 * and the mesh bit chooses between the quad and the mesh sources. Use looks a program up by its
 * features and custom shader, and calls Build when there is none yet. Build compiles both stages
 * through Attach and links them. Use leaves the program bound, so uniforms can be set right after
 * it.
 */
#include "engine/render/gl/programs.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace {

// There is no model matrix here: positions must arrive in world space already. The attribute
// locations have to match the vertex layout that the drawing code sets up.
constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocalUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv, vLocalUv;
out vec4 vColor;
out vec3 vWorld;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vLocalUv = aLocalUv;
    vWorld = aPosition;
    vColor = aColor;
}
)";

// The key and ambient light are worked out at the vertices, which is as good on low-polygon models and much cheaper.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aToWorld;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection, uToShadow;
uniform vec4 uUvTransform, uFogPlane;
uniform vec3 uSky, uGround, uKey, uToLight;
uniform float uShadowOffset;
out vec2 vUv, vLocalUv;
out vec4 vColor;
out vec3 vWorld, vNormal, vAmbient, vKey, vShadow;
out float vFog;

void main() {
    vec4 world = aToWorld * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
#ifndef DEPTH_ONLY
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vLocalUv = aUv;
    vColor = aColor * aTint;
    vWorld = world.xyz;
#endif
    // What a material does without is left out rather than worked out as nothing: on a software renderer every
    // vertex and every value handed on to the pixels costs time.
#ifdef LIT
    vec3 x = aToWorld[0].xyz, y = aToWorld[1].xyz, z = aToWorld[2].xyz;
    vec3 normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal;
    normal *= (dot(cross(x, y), z) < 0.0 ? -1.0 : 1.0) / max(length(normal), 1e-20);
    vNormal = normal;
    vAmbient = mix(uGround, uSky, normal.y * 0.5 + 0.5);
    vKey = uKey * max(dot(normal, uToLight), 0.0);
    vShadow = (uToShadow * vec4(world.xyz + normal * uShadowOffset, 1.0)).xyz;
#endif
#ifdef FOGGED
    vFog = dot(uFogPlane, world);
#endif
}
)";

// Textures and the frame hold premultiplied colour.
constexpr const char* kFragmentHead = R"(
uniform sampler2D uPicture;
uniform float uTime;
in vec2 vUv, vLocalUv;
in vec4 vColor;
in vec3 vWorld;
out vec4 oColor;

vec4 Sample(vec2 uv) {
#ifdef TEXTURED
    vec4 texel = texture(uPicture, uv);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
#else
    return vec4(1.0);
#endif
}
)";

// A custom shader's source takes the place of this line, so it must define the same function. It
// returns colour that is not yet multiplied by alpha.
constexpr const char* kDefaultSurface = "vec4 Surface() { return Sample(vUv) * vColor; }\n";

// A plain textured quad skips Surface, since its texel is already premultiplied and need not be
// divided by alpha and multiplied again. Half-transparent red (0.5, 0, 0, 0.5) tinted by white at
// alpha 0.5 gives (0.25, 0, 0, 0.25).
constexpr const char* kQuadFragment = R"(
void main() {
#ifdef CUSTOM
    vec4 surface = clamp(Surface(), 0.0, 1.0);
    oColor = vec4(surface.rgb * surface.a, surface.a);
#elif defined(TEXTURED)
    oColor = texture(uPicture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
#else
    oColor = vec4(vColor.rgb * vColor.a, vColor.a);
#endif
}
)";

// A shadow takes away key light and gloss, but not ambient light or lamps. It fades out over the
// last 0.05 of the map, so a point 0.025 from the edge gets half of it. The w of uLamp is one over
// the lamp's range: at distance 5 with 0.1, falloff is 0.5, squared 0.25. SHADOWED, LAMPS and
// GLOSSY read values that the vertex stage writes only under LIT, so they need that feature as
// well.
constexpr const char* kMeshFragment = R"(
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uEmission, uFogColor, uHalfway;
uniform vec4 uLamp[2];
uniform vec3 uLampColor[2];
uniform float uGloss, uShadowTexel, uShadowStrength;
in vec3 vNormal, vAmbient, vKey, vShadow;
in float vFog;

float Shade() {
#ifdef SHADOWED
    // Two filtered looks nearly two texels apart along the diagonal soften an edge much as four would; on a software
    // renderer each look costs about as much as the rest of the pixel.
    vec3 apart = vec3(0.65, 0.65, 0.0) * uShadowTexel;
    float light = (texture(uShadowMap, vShadow + apart) + texture(uShadowMap, vShadow - apart)) * 0.5;
    vec3 fromMiddle = abs(vShadow - 0.5);
    float inside = clamp((0.5 - max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z))) * 20.0, 0.0, 1.0);
    return (1.0 - light) * inside * uShadowStrength;
#else
    return 0.0;
#endif
}

void main() {
    vec4 surface = Surface();
    float sun = 1.0 - Shade();
#ifdef LIT
    vec3 light = vAmbient + vKey * sun;
#else
    vec3 light = vec3(1.0);
#endif
#ifdef LAMPS
    for (int i = 0; i < 2; ++i) {
        vec3 toLamp = uLamp[i].xyz - vWorld;
        float reach = max(length(toLamp), 0.001);
        float falloff = max(1.0 - reach * uLamp[i].w, 0.0);
        light += uLampColor[i] * falloff * falloff * clamp(dot(vNormal, toLamp) / reach * 0.7 + 0.3, 0.0, 1.0);
    }
#endif
    vec3 color = surface.rgb * light + uEmission;
#ifdef GLOSSY
    color += uGloss * sun * pow(max(dot(normalize(vNormal), uHalfway), 0.0), 48.0);
#endif
    color = min(color, 1.0);
#ifdef FOGGED
    color = mix(color, uFogColor, clamp(vFog, 0.0, 1.0));
#endif
    oColor = vec4(color * surface.a, surface.a);
}
)";

/// Returns the compiler's complaint, if any.
std::string Attach(unsigned program, GLenum stage, const std::string& source) {
    const unsigned shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    // The log is read only on failure, so an empty string means that the stage compiled or gave no
    // reason.
    if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes away together with the
    // program.
    glDeleteShader(shader);
    return log.data();
}

bool Build(GpuName& name, unsigned features, const Shader* shader) {
    // GLSL wants the version ahead of everything else, and ES fragment shaders have no default
    // precision for floats.
    std::string head = "#version 300 es\nprecision highp float;\n";
    const std::pair<unsigned, const char*> defines[] = {
        {Programs::kTextured, "TEXTURED"}, {Programs::kShadowed, "SHADOWED"},    {Programs::kLamps, "LAMPS"},
        {Programs::kGlossy, "GLOSSY"},     {Programs::kDepthOnly, "DEPTH_ONLY"}, {Programs::kLit, "LIT"},
        {Programs::kFogged, "FOGGED"}};
    for (const auto& [feature, define] : defines) {
        if (features & feature) head += fmt::format("#define {}\n", define);
    }
    if (shader) head += "#define CUSTOM\n";
    const bool mesh = features & Programs::kMesh;
    const std::string fragment =
        features & Programs::kDepthOnly
            ? "void main() {}"
            : kFragmentHead + (shader ? shader->source : kDefaultSurface) + (mesh ? kMeshFragment : kQuadFragment);

    const unsigned program = name.Create(GpuName::Kind::Program);
    const std::string complaint = Attach(program, GL_VERTEX_SHADER, head + (mesh ? kMeshVertex : kQuadVertex)) +
                                  Attach(program, GL_FRAGMENT_SHADER, head + fragment);
    // A stage that failed to compile makes the link fail too, so one check here covers both stages
    // and the match between them.
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Errors::Report("a shader does not compile or link: " + complaint);
        return false;
    }
    glUseProgram(program);
    // Sampler units are kept by the program, so setting this once is enough, but the program must
    // be in use. The shadow map needs a unit other than the picture's, which stays at the default
    // 0, as samplers of different types may not share one. Programs without a shadow map yield
    // location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), 1);
    return true;
}

}  // namespace

unsigned Programs::Use(unsigned features, const Shader* shader) {
    GpuName& program = programs[{features, shader}];
    // If a custom shader fails, the same entry is built again with the default surface, so its
    // objects still get drawn, only without their special look.
    if (program.Get() == 0 && !Build(program, features, shader)) Build(program, features, nullptr);
    glUseProgram(program.Get());
    return program.Get();
}
