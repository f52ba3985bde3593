<surfacegui>
    <Card />
    <frame className="hover:p-4" />
    <frame className="p-4" />
</surfacegui>;
