// What the painter gives every shader.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec4 uEnvironment[9];
uniform vec4 uDrawing[4];

#define EYE uEnvironment[0].xyz
#define TIME uEnvironment[0].w
#define VIEW_FORWARD uEnvironment[1].xyz
#define IS_ORTHOGRAPHIC uEnvironment[1].w
#define TO_LIGHT uEnvironment[2].xyz
#define LIGHT_COLOR uEnvironment[3].rgb
#define AMBIENT_COLOR uEnvironment[4].rgb
#define GROUND_COLOR uEnvironment[5].rgb
#define RIM_COLOR uEnvironment[6].rgb
#define FOG_COLOR uEnvironment[7].rgb
#define FOG_START uEnvironment[8].x
#define FOG_DENSITY uEnvironment[8].y

#define RENDERER_COLOR uDrawing[0]
#define FLASH uDrawing[1]
#define TEXTURE_UV (aUv * uDrawing[2].xy + uDrawing[2].zw)
#define IS_OPAQUE uDrawing[3].x

#define VARYING out
#else
uniform mediump sampler2D _MainTex;
out vec4 oColor;

#define VARYING in
#endif
