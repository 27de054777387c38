def add(a, b):
    return a + b


def sum_to(n):
    if n == 0:
        return 0
    return n + sum_to(n - 1)


total = 0
for i in range(1, 50001):
    total = add(total, i)
for i in range(1, 501):
    total = total + sum_to(99)
print(total)
