#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace eng {

/// An open file or folder of the system, closed with this object.
class Descriptor {
public:
    Descriptor() = default;
    /// Takes over an open descriptor; a negative one stands for none.
    explicit Descriptor(int handle) : m_handle(handle) {}
    Descriptor(Descriptor&& other) noexcept : m_handle(std::exchange(other.m_handle, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            m_handle = std::exchange(other.m_handle, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int get() const { return m_handle; }
    explicit operator bool() const { return m_handle >= 0; }
    /// Gives the descriptor up to a caller who closes it.
    int release() { return std::exchange(m_handle, -1); }
    /// Closes it now. The system's error number when that fails, which for a written file can be the first
    /// sign that its bytes did not reach the disk; 0 otherwise.
    int close() {
        if (m_handle < 0) return 0;
        return ::close(std::exchange(m_handle, -1)) == 0 ? 0 : errno;
    }

private:
    int m_handle = -1;
};

}  // namespace eng
