/*
 * Implements the k-d tree, keeping its own copy of every point. Insertion walks down comparing one
 * coordinate per level and hangs a new leaf. A range query gathers its hits into a linked list
 * behind a sentinel head, which the caller walks with a cursor and then frees. The tree owns its
 * nodes and the coordinate copies. A result owns only its list items, which point at tree nodes,
 * so a result cannot be used once its tree is freed. Allocation uses nothrow new, so running out
 * of memory gives a null or -1 return instead of an exception.
 */
#include "rebuild/KdTree.hpp"

#include <cmath>
#include <new>
#include <vector>

struct KdNode {
    // An owned copy of the k coordinates.
    double* point;
    // The axis this node splits on. The root uses 0 and each level below uses the next axis,
    // wrapping after k - 1.
    int dir;
    void* data;
    KdNode* left;
    KdNode* right;
};

struct KdBounds {
    int dimensions;
    double* min;
    double* max;
};

struct KdResultItemNode {
    KdNode* node;
    double distanceSquared;
    KdResultItemNode* next;
};

namespace {

double* CopyPoint(const double* point, int k)
{
    double* copy = new (std::nothrow) double[k];
    if (copy == nullptr)
        return nullptr;
    for (int i = 0; i < k; ++i)
        copy[i] = point[i];
    return copy;
}

int KdInsertNode(KdNode** slot, const double* point, void* data, int dir, int k)
{
    while (*slot != nullptr) {
        KdNode* node = *slot;
        // Only a strictly greater node coordinate sends the point left, so ties go right.
        slot = node->point[node->dir] > point[node->dir] ? &node->left : &node->right;
        dir = (node->dir + 1) % k;
    }
    KdNode* node = new (std::nothrow) KdNode{nullptr, dir, data, nullptr, nullptr};
    if (node == nullptr)
        return -1;
    node->point = CopyPoint(point, k);
    // The node is linked only after its point copy succeeds, so a failure leaves the tree
    // unchanged.
    if (node->point == nullptr) {
        delete node;
        return -1;
    }
    *slot = node;
    return 0;
}

KdBounds* CreateBounds(const double* point, int k)
{
    // Both corners of the box start at the first point. If either copy fails, whatever was made is
    // freed.
    KdBounds* bounds = new (std::nothrow) KdBounds{k, CopyPoint(point, k), CopyPoint(point, k)};
    if (bounds == nullptr)
        return nullptr;
    if (bounds->min == nullptr || bounds->max == nullptr) {
        delete[] bounds->min;
        delete[] bounds->max;
        delete bounds;
        return nullptr;
    }
    return bounds;
}

void FreeBounds(KdBounds* bounds)
{
    if (bounds == nullptr)
        return;
    delete[] bounds->min;
    delete[] bounds->max;
    delete bounds;
}

// Puts a hit at the front of the list, or in distance order (before hits of equal distance).
bool KdResultInsert(KdResultItemNode* head, KdNode* node, double distanceSquared, bool ordered)
{
    KdResultItemNode* item = new (std::nothrow) KdResultItemNode{node, distanceSquared, nullptr};
    if (item == nullptr)
        return false;
    // An unordered hit goes straight after the head, so the last one found comes first. An ordered
    // hit stops before the first hit that is not nearer. For example, existing hits at 1 and 4
    // plus a new hit at 4 give 1, the new 4, then the old 4.
    KdResultItemNode* after = head;
    if (ordered)
        while (after->next != nullptr && after->next->distanceSquared < distanceSquared)
            after = after->next;
    item->next = after->next;
    after->next = item;
    return true;
}

// Visits a node before the subtrees below it and the nearer side before the
// farther one, as a depth-first walk would, with an explicit stack (a tree fed
// sorted points can be one long chain).
int KdCollectInRange(KdNode* root, const double* point, double range, KdResultItemNode* head, int k, bool ordered)
{
    std::vector<KdNode*> stack;
    if (root != nullptr)
        stack.push_back(root);
    int added = 0;
    while (!stack.empty()) {
        KdNode* node = stack.back();
        stack.pop_back();
        double distanceSquared = 0.0;
        for (int i = 0; i < k; ++i) {
            const double d = node->point[i] - point[i];
            distanceSquared += d * d;
        }
        // Squared distances are compared, so no square root is taken.
        if (distanceSquared <= range * range) {
            if (!KdResultInsert(head, node, distanceSquared, ordered))
                return -1;
            ++added;
        }
        const double delta = point[node->dir] - node->point[node->dir];
        KdNode* nearer = delta <= 0.0 ? node->left : node->right;
        KdNode* farther = delta <= 0.0 ? node->right : node->left;
        // The farther side can hold a hit only when the splitting plane lies strictly within
        // range. The nearer side is always searched.
        if (farther != nullptr && range > std::fabs(delta))
            stack.push_back(farther);
        // The nearer side is pushed last so that it is popped first.
        if (nearer != nullptr)
            stack.push_back(nearer);
    }
    return added;
}

void FreeItems(KdResultItemNode* item)
{
    while (item != nullptr) {
        KdResultItemNode* next = item->next;
        delete item;
        item = next;
    }
}

// Every node after its children.
void FreeNodes(KdNode* root, void (*destructor)(void*))
{
    std::vector<KdNode*> order;
    if (root != nullptr)
        order.push_back(root);
    // Builds a breadth-first list in which every child comes after its parent. Walking it
    // backwards then frees the children first.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i]->left != nullptr)
            order.push_back(order[i]->left);
        if (order[i]->right != nullptr)
            order.push_back(order[i]->right);
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (destructor != nullptr)
            destructor((*it)->data);
        // Each node owns its coordinate copy.
        delete[](*it)->point;
        delete *it;
    }
}

KdResult* InRange(KdTree* tree, const double* point, double range, bool ordered)
{
    KdResult* result = new (std::nothrow) KdResult{tree, nullptr, nullptr, 0};
    if (result == nullptr)
        return nullptr;
    // The sentinel head holds no node, so inserting at the front works like inserting anywhere
    // else.
    result->head = new (std::nothrow) KdResultItemNode{nullptr, 0.0, nullptr};
    if (result->head == nullptr) {
        delete result;
        return nullptr;
    }
    const int hits = KdCollectInRange(tree->root, point, range, result->head, tree->dimensions, ordered);
    if (hits < 0) {
        // Also frees the hits gathered so far.
        KdResultFree(result);
        return nullptr;
    }
    result->size = hits;
    // Skips the sentinel, so an empty result starts at its end.
    result->cursor = result->head->next;
    return result;
}

}  // namespace

KdTree* KdTreeCreate(int k)
{
    if (k <= 0)
        return nullptr;
    // The data destructor starts null, so freeing the tree leaves the node data alone unless the
    // caller sets one.
    return new (std::nothrow) KdTree{k, nullptr, nullptr, nullptr};
}

int KdTreeInsert(KdTree* tree, const double* point, void* data)
{
    if (KdInsertNode(&tree->root, point, data, 0, tree->dimensions) != 0)
        return -1;
    // The first point creates the bounds. If that allocation fails, -1 is returned even though the
    // point is already in the tree.
    if (tree->bounds == nullptr) {
        tree->bounds = CreateBounds(point, tree->dimensions);
        return tree->bounds == nullptr ? -1 : 0;
    }
    // Each later point widens the box one coordinate at a time.
    for (int i = 0; i < tree->dimensions; ++i) {
        if (point[i] < tree->bounds->min[i])
            tree->bounds->min[i] = point[i];
        if (point[i] > tree->bounds->max[i])
            tree->bounds->max[i] = point[i];
    }
    return 0;
}

KdResult* KdTreeInRange(KdTree* tree, const double* point, double range) { return InRange(tree, point, range, false); }

KdResult* KdTreeInRangeOrdered(KdTree* tree, const double* point, double range) { return InRange(tree, point, range, true); }

bool KdResultEnd(const KdResult* result) { return result->cursor == nullptr; }

void* KdResultItem(const KdResult* result, double* point)
{
    if (result->cursor == nullptr)
        return nullptr;
    // Copies the hit's k coordinates out rather than exposing the tree's storage.
    if (point != nullptr)
        for (int i = 0; i < result->tree->dimensions; ++i)
            point[i] = result->cursor->node->point[i];
    return result->cursor->node->data;
}

bool KdResultNext(KdResult* result)
{
    if (result->cursor != nullptr)
        result->cursor = result->cursor->next;
    return result->cursor != nullptr;
}

int KdResultSize(const KdResult* result) { return result->size; }

void KdResultFree(KdResult* result)
{
    if (result == nullptr)
        return;
    // Frees the sentinel and every item. The tree nodes that the items point at are kept.
    FreeItems(result->head);
    delete result;
}

void KdTreeFree(KdTree* tree)
{
    if (tree == nullptr)
        return;
    // Frees the nodes and their data first, then the bounds and the tree itself.
    FreeNodes(tree->root, tree->dataDestructor);
    FreeBounds(tree->bounds);
    delete tree;
}
