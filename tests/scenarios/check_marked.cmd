check marked.txt
