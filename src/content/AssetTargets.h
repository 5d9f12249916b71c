#pragma once

#include <memory>
#include <string>

#include "platform/core/Bytes.h"
#include "platform/core/Maths.h"

// What the asset registry needs of those it hands content to. They pass themselves as `Ref<ISpriteTarget>(this, this)`
// and so on, and hear nothing of a load that ends after they have.
namespace zelto {

class AudioClip;
class SpriteRenderer;
class Texture;

/// What the image and the GIF behaviour have in common.
class IPictureTarget {
public:
    /// Null once the renderer is destroyed.
    virtual SpriteRenderer* GetSpriteRenderer() const = 0;
    virtual void SetupPlaceholder() = 0;
    /// Passes the picture's size on to the object's collider.
    virtual void ReportSize(Vec3 size) = 0;
    /// Starts growing the object to its full size.
    virtual void StartScaleIn() = 0;

protected:
    ~IPictureTarget() = default;
};

class ISpriteTarget : public virtual IPictureTarget {
public:
    virtual void RebuildCollider() = 0;

protected:
    ~ISpriteTarget() = default;
};

class IGifPlayer {
public:
    virtual void SetAssetUUID(std::string assetUuid) = 0;
    virtual void SetPixelPerUnit(int pixels) = 0;
    /// Takes over the fully read decoder that `ZBGifGlobalController` holds under the player's asset id.
    virtual void CheckDecoder() = 0;
    virtual void LoadFromBytes(const Bytes& file) = 0;

protected:
    ~IGifPlayer() = default;
};

class IGifTarget : public virtual IPictureTarget {
public:
    /// Lives as long as the renderer.
    virtual IGifPlayer& GifPlayer() = 0;
    /// The asset id that was asked for last; empty at first.
    virtual const std::string& LastUUID() const = 0;

protected:
    ~IGifTarget() = default;
};

class ISoundTarget {
public:
    virtual const std::shared_ptr<AudioClip>& Clip() const = 0;
    virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;
    /// The asset id that the clip belongs to; empty at first.
    virtual const std::string& LastUUID() const = 0;
    virtual void SetLastUUID(std::string assetUuid) = 0;
    /// Its sound cannot be had.
    virtual void Remove() = 0;

protected:
    ~ISoundTarget() = default;
};

class IBackgroundTarget {
public:
    /// `texture` is null when the picture cannot be had.
    virtual void SetBackgroundImage(std::shared_ptr<Texture> texture, const std::string& assetUuid) = 0;

protected:
    ~IBackgroundTarget() = default;
};

}  // namespace zelto
