/*
 * Copies the blobs of one list onto the end of another, resizing and moving each according to what
 * its shape stores.
 */
#include "platform/BlobList.h"

BlobList& BlobList::Append(const BlobList& other, P offset, float scale)
{
    using ArtPaint::Shape;
    for (ArtPaint::Blob b : other.blobs) {
        b.a = b.a * scale + offset;
        // Points take scale and offset, lengths only scale, and angles stay as they are: a box's
        // c.x is its corner radius, c.y its degrees.
        switch (b.shape) {
        case Shape::circle: b.b.x *= scale; break;
        case Shape::ellipse: b.b = b.b * scale; break;
        case Shape::capsule: b.b = b.b * scale + offset, b.c.x *= scale; break;
        case Shape::taper: b.b = b.b * scale + offset, b.c = b.c * scale; break;
        case Shape::box: b.b = b.b * scale, b.c.x *= scale; break;
        case Shape::triangle: b.b = b.b * scale + offset, b.c = b.c * scale + offset; break;
        case Shape::arc: b.b = b.b * scale; break;
        case Shape::quad: b.b = b.b * scale + offset, b.c = b.c * scale + offset, b.d = b.d * scale + offset; break;
        }
        blobs.push_back(b);
    }
    return *this;
}
