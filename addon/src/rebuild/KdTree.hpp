// A k-d tree over points of k coordinates, each carrying an opaque data
// pointer, with a range query whose hits are walked by a cursor. Nodes are
// never removed and the tree is not rebalanced.
#pragma once

struct KdNode;
struct KdBounds;
struct KdResultItemNode;

struct KdTree {
    int dimensions;
    KdNode* root;
    KdBounds* bounds;               // widened by every insertion; nothing reads it
    void (*dataDestructor)(void*);  // called on every node's data when the tree is freed; may be null
};

struct KdResult {
    KdTree* tree;
    KdResultItemNode* head;  // list head: an item with no node
    KdResultItemNode* cursor;
    int size;
};

// A new empty tree; null when memory runs out.
KdTree* KdTreeCreate(int k);
// 0, or -1 when memory runs out (the tree stays valid). Equal coordinates go right.
int KdTreeInsert(KdTree* tree, const double* point, void* data);
// Every point within the range (squared distance at most range squared), the
// cursor on the first hit; hits come in the reverse of the order found. Null
// when memory runs out.
KdResult* KdTreeInRange(KdTree* tree, const double* point, double range);
// The same hits ordered by ascending distance, a hit placed before hits of equal distance.
KdResult* KdTreeInRangeOrdered(KdTree* tree, const double* point, double range);

bool KdResultEnd(const KdResult* result);
// The data at the cursor, and the hit's point into `point` when given; null past the end.
void* KdResultItem(const KdResult* result, double* point);
// Moves the cursor on; true while it is on a hit.
bool KdResultNext(KdResult* result);
int KdResultSize(const KdResult* result);
void KdResultFree(KdResult* result);
void KdTreeFree(KdTree* tree);
