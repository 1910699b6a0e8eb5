/*
 * Decodes a picture file once, on whichever thread claims it first, and passes the pixels or the
 * error through a promise to take.
 */
#include "engine/render/PendingImage.h"

namespace engine {

PendingImage::PendingImage(std::string path)
    : path_(std::move(path)), result_(promise_.get_future()) {}

void PendingImage::decodeUnlessClaimed() {
  if (claimed_.exchange(true)) return;
  DecodedImage decoded;
  if (!decodeImageFile(path_, decoded.image, decoded.error)) decoded.image = Image{};
  promise_.set_value(std::move(decoded));
}

DecodedImage PendingImage::take() {
  decodeUnlessClaimed();
  return result_.get();
}

}  // namespace engine
