#pragma once

#include <memory>
#include <string>

namespace zelto {

class WEventBlock;
using WEventBlockPtr = std::shared_ptr<WEventBlock>;

/// One block of an event rule.
class WEventBlock {
public:
    enum class Kind { Phrase, LogicalOp, BoolExp };

    virtual ~WEventBlock() = default;

    /// The block as a `T`, or null when it is of another kind.
    template <class T>
    T* As() {
        return kind == T::kKind ? static_cast<T*>(this) : nullptr;
    }

    virtual std::string BlockText() const { return {}; }
    /// One block that is not valid keeps its whole rule from running.
    virtual bool IsValid() const = 0;
    virtual WEventBlockPtr Copy() const = 0;

protected:
    explicit WEventBlock(Kind kind) : kind(kind) {}
    WEventBlock(const WEventBlock&) = default;

private:
    Kind kind;
};

}  // namespace zelto
