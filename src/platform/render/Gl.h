#pragma once
// The one place that names the GL headers: OpenGL ES 2.0 only, so that the same calls run as WebGL.
#include <GLES2/gl2.h>
