#pragma once
#include <string>

namespace nl {

// A linked GL program; reports compile and link trouble to the log.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool build(const char* vertexSource, const char* fragmentSource, const char* const* attributes,
               int attributeCount);
    unsigned name() const { return program_; }
    int uniform(const char* name) const;
    void use() const;

private:
    unsigned program_ = 0;
};

}  // namespace nl
