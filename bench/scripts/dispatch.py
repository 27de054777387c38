k = 0
hits = 0
for i in range(1, 500001):
    k = k + 1
    if k == 4:
        k = 0
    if k == 0:
        hits = hits + 1
    elif k == 1:
        hits = hits + 2
    elif k == 2:
        hits = hits + 3
    else:
        hits = hits + 4
    match k:
        case 0:
            hits = hits + 10
        case 1:
            hits = hits + 20
        case _:
            hits = hits + 30
print(hits)
